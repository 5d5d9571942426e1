#pragma once

#include <QObject>
#include <functional>

namespace tallimo {

// Runs a task once, as soon as the first window has been painted, so that work the first window
// does not need stays out of the way of showing it.
class AfterFirstPaint : public QObject {
    Q_OBJECT
public:
    static void run(std::function<void()> task);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AfterFirstPaint(std::function<void()> task);

    std::function<void()> m_task;
};

} // namespace tallimo
