#pragma once

#include "ClassList.h"
#include "ClassListStore.h"
#include "StoreNames.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QTreeWidget;

namespace tallimo::marklo {

class ClassBoard;

// The class list of the board's classroom: its pupils with their aliases, typed in or imported
// from a school's export. Every change is stored at once, on the storing thread; the list shown
// follows the board's.
class ClassListDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClassListDialog(ClassBoard* board, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_tree; }
    // Adds the names read from this file; false, with the reason shown, when it cannot be read.
    bool importFile(const QString& path);

private:
    void reload();
    void edit(const QString& what, std::function<QString(ClassListStore&, const QString&)> change,
              std::function<void()> done = {});
    void addPupil();
    void addAlias();
    void removeSelected();
    void askAndImport();
    qint64 selectedPupil() const;

    ClassBoard* m_board;
    QTreeWidget* m_tree;
    QLabel* m_status;
};

// For a name on nobody's list: the pupil it should be an alias of, or 0 for a new pupil of that
// name; nothing when cancelled.
std::optional<qint64> askPupilForName(QWidget* parent, const QString& name, const ClassList& list);

} // namespace tallimo::marklo
