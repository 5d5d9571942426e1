#pragma once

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
    // restore puts the result with this id back and says whether it could.
    DeletedResultsDialog(const std::vector<DeletedResult>& deleted,
                         std::function<bool(qint64)> restore, QWidget* parent = nullptr);

    // Puts back the result in this row of the list.
    void restoreRow(int row);

private:
    QTableWidget* buildTable(const std::vector<DeletedResult>& deleted);

    std::function<bool(qint64)> m_restore;
    QTableWidget* m_table;
};

} // namespace tallimo::marklo
