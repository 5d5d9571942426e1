#include "platform/Wait.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tallimo;
using namespace std::chrono_literals;

namespace {
bool never()
{
    return false;
}

// Runs `what` after as many passes of the event loop: a call posted while posted calls are being
// delivered waits for the next pass.
void afterPasses(int passes, const std::function<void()>& what)
{
    if (passes == 0) {
        what();
        return;
    }
    QMetaObject::invokeMethod(
        qApp, [passes, what] { afterPasses(passes - 1, what); }, Qt::QueuedConnection);
}
} // namespace

// Input is dropped while a wait runs, and only then.
class WaitTest : public QObject {
    Q_OBJECT
private slots:
    void clicksPassAgainOnceEveryWaitHasEnded_data()
    {
        QTest::addColumn<bool>("nestedWhileDraining");
        QTest::newRow("one wait") << false;
        // A timer that fires while the wait drains its last input and begins a wait of its own.
        QTest::newRow("a wait begun as the first ends") << true;
    }

    void clicksPassAgainOnceEveryWaitHasEnded()
    {
        QFETCH(bool, nestedWhileDraining);
        QPushButton button(QStringLiteral("Enter"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicked(&button, &QPushButton::clicked);

        bool nestedRan = false;
        if (nestedWhileDraining)
            QTimer::singleShot(0, &button, [&] { nestedRan = pause(0us, never); });
        // Not busy at all: the wait yields only as it ends.
        QVERIFY(waitWhile(never, never, 1000ms));
        QCOMPARE(nestedRan, nestedWhileDraining);

        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void aWindowClosedAsTheWaitEndsEndsIt_data()
    {
        QTest::addColumn<bool>("sliding");
        QTest::addColumn<int>("passes");
        // Nothing to wait for: the only pass is the one that drains the wait's last input.
        QTest::newRow("sound wait") << false << 1;
        // One pass for the step, then the drain.
        QTest::newRow("divider step") << true << 2;
    }

    // The caller goes on only when the wait says it ran to its end; a close handled in the wait's
    // last pass must count, or a closed drill window would go on to show its results.
    void aWindowClosedAsTheWaitEndsEndsIt()
    {
        QFETCH(bool, sliding);
        QFETCH(int, passes);
        bool closed = false;
        afterPasses(passes, [&closed] { closed = true; });
        const auto windowClosed = [&closed] { return closed; };

        const bool ranToEnd =
            sliding ? pause(0us, windowClosed) : waitWhile(never, windowClosed, 1000ms);
        QVERIFY2(closed, "the close did not come within the wait");
        QVERIFY(!ranToEnd);
    }

    void clicksDuringAWaitAreDropped()
    {
        QPushButton button(QStringLiteral("OK"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTimer::singleShot(0, &button, [&] { QTest::mouseClick(&button, Qt::LeftButton); });
        QVERIFY(pause(50ms, never));
        QCOMPARE(clicked.count(), 0);
    }
};

QTEST_MAIN(WaitTest)
#include "WaitTest.moc"
