#include "app/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace tallimo {

AfterFirstPaint::AfterFirstPaint(std::function<void()> task)
    : QObject(QCoreApplication::instance()), m_task(std::move(task))
{
    QCoreApplication::instance()->installEventFilter(this);
}

void AfterFirstPaint::run(std::function<void()> task)
{
    if (QCoreApplication::instance())
        new AfterFirstPaint(std::move(task));
}

bool AfterFirstPaint::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // The window is still being painted; the task runs once that is done and on screen.
    QTimer::singleShot(0, this, [this] {
        const auto task = std::move(m_task);
        deleteLater();
        task();
    });
    return false;
}

} // namespace tallimo
