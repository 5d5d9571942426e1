#pragma once

#include "app/App.h"
#include "app/ProgramWindows.h"
#include "platform/Pacing.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace tallimo::test {

// Messages the program would have shown in a modal box during a test.
inline QStringList& shownMessages()
{
    static QStringList messages;
    return messages;
}

// The application object as the program starts it, with message boxes recorded instead of
// shown, and the platform font chosen. The divider slides draw every step without pausing.
inline void prepareApp(App& app)
{
    setFullSpeedAnimations(true);
    installProgramWindows();
    app.setMessagePresenter([](const QString& message) { shownMessages().append(message); });
    app.setSystemVersionQuery([] { return std::nullopt; });
    if (!app.mCheckMacSystemRequirements())
        qFatal("the platform check failed");
}

// For a test of what happens while a slide runs: the slides pause between steps again while it
// lives.
class SlidesAtRealSpeed {
public:
    SlidesAtRealSpeed() { setFullSpeedAnimations(false); }
    ~SlidesAtRealSpeed() { setFullSpeedAnimations(true); }
    SlidesAtRealSpeed(const SlidesAtRealSpeed&) = delete;
    SlidesAtRealSpeed& operator=(const SlidesAtRealSpeed&) = delete;
};

// A control of a window, found by its name; a missing one ends the test run.
template <class T> T* control(QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The shown window of a class that has not begun to close, or null.
template <class W> W* openWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<W*>(window);
            found && found->isVisible() && !found->isClosed())
            return found;
    return nullptr;
}

// Closes every shown window through its close path, and deletes the closed ones.
inline void closeEveryWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Rows for tests that run with the platform's base text size 12 and with a larger one.
inline void addBaseSizeRows()
{
    QTest::addColumn<int>("base");
    QTest::newRow("base 12") << 12;
    QTest::newRow("base 14") << 14;
}

} // namespace tallimo::test

// Runs a Qt Test object inside the program's own application object.
#define TALLIMO_APP_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        tallimo::App app(argc, argv);                                                              \
        tallimo::test::prepareApp(app);                                                            \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
