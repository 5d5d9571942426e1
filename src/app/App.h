#pragma once

#include "app/Menu.h"
#include "app/Services.h"
#include "app/WindowHandOver.h"

#include <QApplication>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tallimo {

// The application object: start-up checks, the application-level menu commands and quitting.
class App : public QApplication {
    Q_OBJECT
public:
    // The program's services, or those a test hands in: every part is given, none is filled in
    // here, so a test never runs with the real sender or player by leaving one out.
    App(int& argc, char** argv, std::unique_ptr<Services> services);
    ~App() override;

    static App* instance();
    Menu& menu() { return *m_menu; }
    Services& services() { return *m_services; }
    // How the windows show one another; the program fills them in at start.
    WindowHandOver::Routes& windowRoutes() { return m_windowRoutes; }

    // The start-up checks, in order. Returns false when a check has ended the program.
    bool Event_Open();

    // Brings the menus up to date for the window in front.
    void Event_EnableMenuItems();

    bool _AppleAbout_Action();
    bool _FileQuit_Action();
    bool _VutalHelp_Action();

    bool mCheckForQuickTime();
    bool mCheckMacSystemRequirements();
    void mCheckForMarklo();

    // Closes every open window through its close path, then ends the program with status 0.
    void quitProgram();

    // Shows a modal message and, once it is dismissed, quits.
    void showFatalAndQuit(const QString& message);

    // What the checks ask of the platform; tests feed their own answers.
    using VersionQuery = std::function<std::optional<std::int32_t>()>;
    using FacilityCheck = std::function<bool()>;
    using MessagePresenter = std::function<void(const QString&)>;
    void setSystemVersionQuery(VersionQuery query) { m_versionQuery = std::move(query); }
    void setMultimediaCheck(FacilityCheck check)
    {
        m_services->multimediaAvailable = std::move(check);
    }
    void setMessagePresenter(MessagePresenter presenter) { m_presenter = std::move(presenter); }

    // The oldest system the program runs on, in the version query's hexadecimal notation.
    static constexpr std::int32_t kMinimumSystemVersion = 0x1070;

private:
    std::unique_ptr<Services> m_services;
    WindowHandOver::Routes m_windowRoutes;
    Menu* m_menu;
    VersionQuery m_versionQuery;
    MessagePresenter m_presenter;
};

} // namespace tallimo
