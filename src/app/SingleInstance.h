#pragma once

#include "app/Services.h"

#include <QPointer>

namespace tallimo {

// Each window class is reached through its single instance: show() creates the window when none
// is open (running its open handler first) and brings it to the front when it is; closing the
// window destroys it, and the next show() creates a fresh one.
template <class Window> class SingleInstance {
public:
    static Window* show()
    {
        if (Window* open = current()) {
            open->raise();
            open->activateWindow();
            return open;
        }
        auto* window = new Window;
        s_window = window;
        window->Event_Open();
        if (services().quitting || window->isClosed()) {
            // The open handler ended the program (a fatal message); nothing more is shown.
            s_window = nullptr;
            window->deleteLater();
            return nullptr;
        }
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }

    // The open window, or none.
    static Window* current()
    {
        Window* window = s_window.data();
        return window && !window->isClosed() ? window : nullptr;
    }

private:
    static inline QPointer<Window> s_window;
};

} // namespace tallimo
