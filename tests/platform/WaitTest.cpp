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
