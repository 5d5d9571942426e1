#include "app/Menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tallimo {

Menu::Menu(QObject* parent) : QObject(parent)
{
    QAction* endRound = addItem(MenuItem::FileEndThisRound, QStringLiteral("FileEndThisRound"),
                                tr("End This Round"));
    endRound->setEnabled(false);

    QAction* quit =
        addItem(MenuItem::FileQuit, QStringLiteral("FileQuit"), tr("Quit Vumo Tallimo"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);

    QAction* help =
        addItem(MenuItem::VutalHelp, QStringLiteral("VutalHelp"), tr("Vumo Tallimo Help"));
    help->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));

    QAction* about =
        addItem(MenuItem::AppleAbout, QStringLiteral("AppleAbout"), tr("About Vumo Tallimo"));
    about->setMenuRole(QAction::AboutRole);
}

QAction* Menu::addItem(MenuItem which, const QString& name, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setMenuRole(QAction::NoRole);
    m_items[static_cast<std::size_t>(which)] = action;
    return action;
}

void Menu::attachTo(QMainWindow* window)
{
#ifdef Q_OS_MACOS
    // A menu bar without a parent is the application's single bar.
    if (m_sharedBar)
        return;
    m_sharedBar = new QMenuBar(nullptr);
    QMenuBar* bar = m_sharedBar;
    Q_UNUSED(window);
#else
    auto* bar = new QMenuBar(window);
    window->setMenuBar(bar);
#endif
    bar->setObjectName(QStringLiteral("Menu"));

    QMenu* file = bar->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("UntitledMenu0"));
    file->addAction(item(MenuItem::FileEndThisRound));
    file->addAction(item(MenuItem::FileQuit));

    QMenu* help = bar->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    help->addAction(item(MenuItem::VutalHelp));
    help->addAction(item(MenuItem::AppleAbout));
}

} // namespace tallimo
