#pragma once

#include <functional>

namespace tallimo::WindowHandOver {

// How one window shows another. Every window folder is a library that knows app/ and nothing of
// the other windows; the program joins them once at start (installProgramWindows), so a window
// that needs another asks here. The routes are the application object's.
struct Routes {
    std::function<void()> chooser;
    std::function<void(int mode)> drill;
    std::function<void()> results;
    std::function<void()> help;
    std::function<void()> about;
};
void install(Routes routes);

void showChooser();
void showDrillWindow(int mode); // the drill window of a practice mode 1..5
void showResultsWindow();
void showHelpWindow();
void showAboutWindow();

} // namespace tallimo::WindowHandOver
