#include "app/App.h"

#include "app/AfterFirstPaint.h"
#include "app/Canvas.h"
#include "app/DeferredIconStyle.h"
#include "app/Platform.h"
#include "app/SoundWait.h"
#include "app/TallimoWindow.h"
#include "app/WindowHandOver.h"
#include "app/mGlobals.h"
#include "log/LogCategories.h"
#include "platform/BundlePaths.h"
#include "platform/Languages.h"
#include "platform/ProductInfo.h"
#include "protocol/MarkloKeyFile.h"

#include <QAction>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPixmapCache>
#include <QWindow>

namespace tallimo {
namespace {
// The style caches each button's bevel under a key that includes the palette, and every new
// window resolves a palette of its own, so a lesson's closed windows leave bevels behind that are
// never drawn again. Qt's default of 10 MB let them lift the resident memory by that much over a
// long lesson; the few windows open at a time need a small part of this.
constexpr int kPixmapCacheKilobytes = 1024;

// Texts are translated as they are made, so the language is installed before the first menu.
Menu* menuInTheUsersLanguage(App* app)
{
    Languages::install(QStringLiteral("tallimo"), Languages::bundleFolder());
    return new Menu(app);
}

// A part left out would otherwise be found missing only when a window first wants it.
void refuseMissingParts(const Services& services)
{
    if (!services.random || !services.sound || !services.reportSender ||
        !services.multimediaAvailable)
        qFatal("the application was given services with a part missing");
}

void showModalMessage(const QString& message)
{
    QMessageBox box(QMessageBox::Warning, QString(), message, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("message"));
    box.exec();
}
} // namespace

App::App(int& argc, char** argv, std::unique_ptr<Services> services)
    : QApplication(argc, argv), m_services(std::move(services)),
      m_menu(menuInTheUsersLanguage(this)), m_versionQuery(&systemVersion),
      m_presenter(&showModalMessage)
{
    refuseMissingParts(*m_services);
    if (!m_services->fatalError)
        m_services->fatalError = [this](const QString& message) { showFatalAndQuit(message); };

    setApplicationName(QString::fromUtf8(ProductInfo::kName));
    setApplicationVersion(QString::fromUtf8(ProductInfo::kVersion));
    setQuitOnLastWindowClosed(false);
    setStyle(new DeferredIconStyle);
    QPixmapCache::setCacheLimit(kPixmapCacheKilobytes);

    connect(m_menu->item(MenuItem::AppleAbout), &QAction::triggered, this,
            &App::_AppleAbout_Action);
    connect(m_menu->item(MenuItem::FileQuit), &QAction::triggered, this, &App::_FileQuit_Action);
    connect(m_menu->item(MenuItem::VutalHelp), &QAction::triggered, this, &App::_VutalHelp_Action);
    connect(this, &QGuiApplication::focusWindowChanged, this, &App::Event_EnableMenuItems);
}

App::~App() = default;

App* App::instance()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

bool App::Event_Open()
{
    if (!mCheckForQuickTime())
        return false;
    if (!mCheckMacSystemRequirements())
        return false;
    mCheckForMarklo();
    // Ready before the first sound is wanted, yet out of the way of the first window.
    AfterFirstPaint::run(&prepareSounds);
    return true;
}

bool App::mCheckForQuickTime()
{
    // Without the means to play the program's sounds and show its pictures there is no program;
    // a machine without an audio device still runs it, silently.
    return m_services->multimediaAvailable();
}

bool App::mCheckMacSystemRequirements()
{
    QAction* quit = m_menu->item(MenuItem::FileQuit);
    quit->setText(tr("Quit Vumo Tallimo"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    if (const std::optional<std::int32_t> version = m_versionQuery();
        version && *version < kMinimumSystemVersion) {
        m_presenter(tr("This version of this program requires Mac OS X 10.7 or higher."));
        return false;
    }

    mGlobals::sTheFont = platformFontFamily();
    mGlobals::iTheFontSize = 12;
    return true;
}

void App::mCheckForMarklo()
{
    const QString path = BundlePaths::applicationFolder() + QStringLiteral("/MarkloKeyFile");
    const MarkloKey key = readMarkloKeyFile(path);
    if (!key.refusal.isEmpty())
        qCWarning(lcStartUp).noquote()
            << "score collection is off:" << damagedKeyFileMessage(path, key);
    else if (const QFileInfo file(path); file.isFile() && !file.isReadable())
        qCWarning(lcStartUp).noquote() << "score collection is off:" << path << "cannot be read";
    mGlobals::bMarkloActive = key.active;
    mGlobals::sMarkloProgID = key.programId;
}

void App::Event_EnableMenuItems()
{
    m_menu->item(MenuItem::AppleAbout)->setEnabled(true);
    m_menu->item(MenuItem::FileQuit)->setEnabled(true);
    m_menu->item(MenuItem::VutalHelp)->setEnabled(true);
    m_menu->item(MenuItem::FileEndThisRound)->setEnabled(false);
    if (auto* front = qobject_cast<TallimoWindow*>(activeWindow()); front && !front->isClosed())
        front->Event_EnableMenuItems();
}

bool App::_AppleAbout_Action()
{
    WindowHandOver::showAboutWindow();
    return false;
}

bool App::_VutalHelp_Action()
{
    WindowHandOver::showHelpWindow();
    return false;
}

bool App::_FileQuit_Action()
{
    quitProgram();
    return false;
}

void App::quitProgram()
{
    m_services->quitting = true;
    closeAllWindows();
    exit(0);
}

void App::showFatalAndQuit(const QString& message)
{
    m_presenter(message);
    quitProgram();
}

} // namespace tallimo
