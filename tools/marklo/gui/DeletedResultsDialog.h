#pragma once

#include "StoreNames.h"
#include "StoredResult.h"

#include <QDialog>
#include <functional>
#include <vector>

class QTableWidget;

namespace tallimo::marklo {

// The results a teacher removed, who removed each and when; the chosen one can be put back.
class DeletedResultsDialog : public QDialog {
    Q_OBJECT
public:
    // restore puts the result with this id back and, then, says whether it could.
    using Restore = std::function<void(qint64 id, std::function<void(bool)> done)>;
    DeletedResultsDialog(const std::vector<DeletedResult>& deleted, Restore restore,
                         QWidget* parent = nullptr);

    // Puts back the result in this row of the list; its row goes once it is back.
    void restoreRow(int row);

private:
    QTableWidget* buildTable(const std::vector<DeletedResult>& deleted);

    Restore m_restore;
    QTableWidget* m_table;
};

} // namespace tallimo::marklo
