#pragma once

#include <QObject>
#include <array>

class QAction;
class QMenuBar;
class QMainWindow;

namespace tallimo {

// The menu items, each also its action's object name.
enum class MenuItem { FileEndThisRound, FileQuit, VutalHelp, AppleAbout };

// The program's one menu bar: File (End This Round, Quit) and Help (Help, About). Its items are
// shared by every window; on Linux and Windows each window shows them in a bar of its own, on
// macOS one bar serves the whole application.
class Menu : public QObject {
    Q_OBJECT
public:
    explicit Menu(QObject* parent = nullptr);

    QAction* item(MenuItem which) const { return m_items[static_cast<std::size_t>(which)]; }

    // Gives a window the program's menus.
    void attachTo(QMainWindow* window);

private:
    QAction* addItem(MenuItem which, const QString& name, const QString& text);

    std::array<QAction*, 4> m_items{};
    QMenuBar* m_sharedBar = nullptr;
};

} // namespace tallimo
