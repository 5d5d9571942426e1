#include "platform/Wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace tallimo {
namespace {
bool g_quitting = false;

bool shouldStop(const AbandonCheck& abandoned)
{
    return g_quitting || (abandoned && abandoned());
}

void yieldOnce()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

void setQuitting(bool quitting)
{
    g_quitting = quitting;
}

bool isQuitting()
{
    return g_quitting;
}

bool waitWhile(const std::function<bool()>& busy, const AbandonCheck& abandoned,
               std::chrono::milliseconds cap)
{
    QElapsedTimer clock;
    clock.start();
    while (busy()) {
        if (shouldStop(abandoned))
            return false;
        if (clock.elapsed() >= cap.count())
            break;
        yieldOnce();
        QThread::msleep(2);
    }
    return !shouldStop(abandoned);
}

bool pause(std::chrono::microseconds duration, const AbandonCheck& abandoned)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (shouldStop(abandoned))
            return false;
        yieldOnce();
        QThread::usleep(200);
    } while (clock.nsecsElapsed() / 1000 < duration.count());
    return !shouldStop(abandoned);
}

} // namespace tallimo
