#pragma once

#include "ClassList.h"

#include <QDialog>
#include <optional>

class QLabel;
class QTreeWidget;

namespace tallimo::marklo {

class ClassListStore;

// The class list of one classroom: its pupils with their aliases, typed in or imported from a
// school's export. Every change is stored at once; changed() tells the window to match again.
class ClassListDialog : public QDialog {
    Q_OBJECT
public:
    ClassListDialog(ClassListStore& store, const QString& classroom, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_tree; }
    // Adds the names read from this file; false, with the reason shown, when it cannot be read.
    bool importFile(const QString& path);

signals:
    void changed();

private:
    void reload();
    void addPupil();
    void addAlias();
    void removeSelected();
    void askAndImport();
    bool report(bool ok);
    qint64 selectedPupil() const;

    ClassListStore& m_store;
    QString m_classroom;
    QTreeWidget* m_tree;
    QLabel* m_status;
};

// For a name on nobody's list: the pupil it should be an alias of, or 0 for a new pupil of that
// name; nothing when cancelled.
std::optional<qint64> askPupilForName(QWidget* parent, const QString& name, const ClassList& list);

} // namespace tallimo::marklo
