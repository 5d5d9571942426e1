#include "platform/Wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

namespace tallimo {
namespace {
// Drops the keys, clicks and wheel turns that arrive while a wait runs. Held back instead, they
// would act once the wait ends: a second Return during the divider's slide would press OK before
// the pupil ever saw the correction. Everything else passes, so windows repaint, and a close from
// the window manager or a quit still ends the wait.
class UserInputDropper : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepted, so no shortcut is looked up; the key itself is then dropped below.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// Drops input for the time of the outermost wait. On leaving, what arrived in the wait's last
// moments is taken and dropped too, so none of it is handled once the wait's caller returns.
class InputDroppedWhileWaiting {
public:
    InputDroppedWhileWaiting()
    {
        if (s_depth++ == 0 && QCoreApplication::instance()) {
            s_dropper = new UserInputDropper;
            QCoreApplication::instance()->installEventFilter(s_dropper);
        }
    }
    ~InputDroppedWhileWaiting()
    {
        // The outermost wait still counts while it drains, so that a wait begun by a handler run
        // here shares its dropper instead of installing a second one that would outlive both.
        if (s_depth == 1 && s_dropper)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (--s_depth == 0 && s_dropper) {
            delete s_dropper; // leaves the application's filters as it goes
            s_dropper = nullptr;
        }
    }
    InputDroppedWhileWaiting(const InputDroppedWhileWaiting&) = delete;
    InputDroppedWhileWaiting& operator=(const InputDroppedWhileWaiting&) = delete;

private:
    static inline int s_depth = 0;
    static inline UserInputDropper* s_dropper = nullptr;
};

bool shouldStop(const AbandonCheck& abandoned)
{
    return abandoned && abandoned();
}

void yieldOnce()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
} // namespace

bool waitWhile(const std::function<bool()>& busy, const AbandonCheck& abandoned,
               std::chrono::milliseconds cap)
{
    {
        const InputDroppedWhileWaiting dropping;
        QElapsedTimer clock;
        clock.start();
        while (busy() && !shouldStop(abandoned) && clock.elapsed() < cap.count()) {
            yieldOnce();
            QThread::msleep(2);
        }
    }
    // Asked only now: leaving the wait drained what had arrived, and a close may have been in it.
    return !shouldStop(abandoned);
}

bool pause(std::chrono::microseconds duration, const AbandonCheck& abandoned)
{
    {
        const InputDroppedWhileWaiting dropping;
        QElapsedTimer clock;
        clock.start();
        do {
            if (shouldStop(abandoned))
                break;
            yieldOnce();
            QThread::usleep(200);
        } while (clock.nsecsElapsed() / 1000 < duration.count());
    }
    return !shouldStop(abandoned);
}

} // namespace tallimo
