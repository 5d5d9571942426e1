#pragma once

#include "DataRows.h"
#include "app/App.h"
#include "app/Services.h"
#include "platform/RandomSource.h"
#include "program/ProgramWindows.h"
#include "report/ReportSender.h"
#include "sound/SilentSoundPlayer.h"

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

// Score reports a test's windows sent, in order, when the test has put no sender of its own.
struct SentReport {
    QString programId;
    QString record;
};
inline QList<SentReport>& sentReports()
{
    static QList<SentReport> reports;
    return reports;
}

// Sends each score report through `send` instead of the network.
class ReportSenderFunction : public ReportSender {
public:
    using Send = std::function<bool(const QString& programId, const QString& record)>;
    explicit ReportSenderFunction(Send send) : m_send(std::move(send)) {}
    bool send(const QString& programId, const QString& record) override
    {
        return m_send(programId, record);
    }

private:
    Send m_send;
};

// The services the window tests hand in, every part given: a random source with a fixed seed,
// the silent player (sounds keep their real lengths), a sender that records instead of sending,
// sound and pictures taken as available, and divider slides that draw every step without
// pausing.
inline std::unique_ptr<Services> testServices()
{
    auto services = std::make_unique<Services>();
    services->random = seededRandom(20261214);
    services->sound = std::make_unique<SilentSoundPlayer>();
    services->reportSender =
        std::make_unique<ReportSenderFunction>([](const QString& programId, const QString& record) {
            sentReports().append({programId, record});
            return true;
        });
    services->multimediaAvailable = [] { return true; };
    services->fullSpeedAnimations = true;
    return services;
}

// The application object as the program starts it, with message boxes recorded instead of
// shown, and the platform font chosen.
inline void prepareApp(App& app)
{
    installProgramWindows();
    app.setMessagePresenter([](const QString& message) { shownMessages().append(message); });
    app.setSystemVersionQuery([] { return std::nullopt; });
    if (!app.mCheckMacSystemRequirements())
        qFatal("the platform check failed");
}

inline void sendReportsThrough(ReportSenderFunction::Send send)
{
    services().reportSender = std::make_unique<ReportSenderFunction>(std::move(send));
}

// For a test of what happens while a slide runs: the slides pause between steps again while it
// lives.
class SlidesAtRealSpeed {
public:
    SlidesAtRealSpeed() { services().fullSpeedAnimations = false; }
    ~SlidesAtRealSpeed() { services().fullSpeedAnimations = true; }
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

} // namespace tallimo::test

// Runs a Qt Test object inside the program's own application object, with the services that
// makeServices() returns.
#define TALLIMO_APP_TEST_MAIN_WITH(TestObject, makeServices)                                       \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        tallimo::App app(argc, argv, makeServices());                                              \
        tallimo::test::prepareApp(app);                                                            \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The same with the test services.
#define TALLIMO_APP_TEST_MAIN(TestObject)                                                          \
    TALLIMO_APP_TEST_MAIN_WITH(TestObject, tallimo::test::testServices)
