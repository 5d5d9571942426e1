// Starts a program and reports how long it took until its first top-level window of at least
// 100 × 100 was mapped, and the program's peak resident memory at that moment and a little later.
//
//   tallimo_first_map <settle-ms> <program> [arguments…]
//   prints: map_ms=<ms> peak_kb_at_map=<kB> peak_kb_settled=<kB>
//
// The watcher selects SubstructureNotifyMask on the root window before it forks, so no MapNotify
// can be missed, and blocks on the X connection instead of polling. The program is stopped with
// SIGTERM once the figures are taken.
#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

long peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool isLargeTopLevel(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    return attributes.width >= 100 && attributes.height >= 100;
}

int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0; // a window may vanish between its MapNotify and the attribute query
}

void stop(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        usleep(10'000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <settle-ms> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(&ignoreXErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        std::perror("exec");
        _exit(127);
    }

    const auto deadline = started + std::chrono::seconds(20);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || !isLargeTopLevel(display, event.xmap.window))
                continue;
            const auto mapped = Clock::now();
            const long atMap = peakResidentKb(child);
            usleep(useconds_t(settleMs) * 1000);
            const long settled = peakResidentKb(child);
            std::printf("map_ms=%.2f peak_kb_at_map=%ld peak_kb_settled=%ld\n",
                        std::chrono::duration<double, std::milli>(mapped - started).count(), atMap,
                        settled);
            stop(child);
            XCloseDisplay(display);
            return 0;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before mapping a window\n");
            return 1;
        }
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "no window was mapped within 20 s\n");
            stop(child);
            return 1;
        }
        if (poll(&connection, 1, 50) < 0 && errno != EINTR)
            return 2;
    }
}
