#pragma once

#include <QHash>
#include <QObject>

class QAction;
class QMenuBar;
class QMainWindow;

namespace tallimo {

// The program's one menu bar: File (End This Round, Quit) and Help (Help, About). Its items are
// shared by every window; on Linux and Windows each window shows them in a bar of its own, on
// macOS one bar serves the whole application.
class Menu : public QObject {
    Q_OBJECT
public:
    explicit Menu(QObject* parent = nullptr);

    // The item with that name (FileEndThisRound, FileQuit, VutalHelp, AppleAbout).
    QAction* item(const QString& name) const;

    // Gives a window the program's menus.
    void attachTo(QMainWindow* window);

private:
    QAction* addItem(const QString& name, const QString& text);

    QHash<QString, QAction*> m_items;
    QMenuBar* m_sharedBar = nullptr;
};

} // namespace tallimo
