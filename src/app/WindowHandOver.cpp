#include "app/WindowHandOver.h"

#include "app/App.h"

#include <QtGlobal>
#include <cstdlib>

namespace tallimo::WindowHandOver {
namespace {
Routes& routes()
{
    App* app = App::instance();
    // Windows live only inside the application object, so this is never reached in a working
    // program.
    if (!app)
        std::abort();
    return app->windowRoutes();
}

template <class Route, class... Arguments>
void follow(const Route& route, const char* name, Arguments... arguments)
{
    if (!route) {
        qWarning("no window is installed for the route to %s", name);
        return;
    }
    route(arguments...);
}
} // namespace

void install(Routes installed)
{
    routes() = std::move(installed);
}

void showChooser()
{
    follow(routes().chooser, "the chooser");
}

void showDrillWindow(int mode)
{
    follow(routes().drill, "a drill window", mode);
}

void showResultsWindow()
{
    follow(routes().results, "the results");
}

void showHelpWindow()
{
    follow(routes().help, "help");
}

void showAboutWindow()
{
    follow(routes().about, "About");
}

} // namespace tallimo::WindowHandOver
