#include "receiver/RepeatedDatagramFilter.h"

#include <QTest>

using namespace tallimo;

class RepeatedDatagramFilterTest : public QObject {
    Q_OBJECT

private slots:
    void repeatsWithinTheWindow();
    void floodForgetsTheOldest();
};

void RepeatedDatagramFilterTest::repeatsWithinTheWindow()
{
    RepeatedDatagramFilter filter(1000);
    const QHostAddress anna(QStringLiteral("10.0.0.7"));
    const QHostAddress ben(QStringLiteral("10.0.0.8"));
    const QByteArray report("report one");
    QVERIFY(!filter.isRepeat(report, anna, 5563, 10'000));
    QVERIFY(filter.isRepeat(report, anna, 5563, 10'001)); // the copy from a second interface
    QVERIFY(filter.isRepeat(report, anna, 5563, 10'999));
    QVERIFY(!filter.isRepeat(report, ben, 5563, 11'000));   // another pupil, same text
    QVERIFY(!filter.isRepeat(report, anna, 40000, 11'000)); // another socket on Anna's machine
    QVERIFY(!filter.isRepeat("report two", anna, 5563, 11'000));
    QVERIFY(!filter.isRepeat(report, anna, 5563, 11'000)); // a second later: a new report
    QVERIFY(filter.isRepeat(report, anna, 5563, 11'500));
}

void RepeatedDatagramFilterTest::floodForgetsTheOldest()
{
    RepeatedDatagramFilter filter(1000);
    const QHostAddress sender(QStringLiteral("10.0.0.7"));
    QVERIFY(!filter.isRepeat("first", sender, 5563, 0));
    for (std::size_t i = 0; i < RepeatedDatagramFilter::kMaxRemembered; ++i)
        QVERIFY(!filter.isRepeat(QByteArray::number(qulonglong(i)), sender, 5563, 1));
    QVERIFY(!filter.isRepeat("first", sender, 5563, 2));
    QVERIFY(
        filter.isRepeat(QByteArray::number(qulonglong(RepeatedDatagramFilter::kMaxRemembered - 1)),
                        sender, 5563, 2));
}

QTEST_APPLESS_MAIN(RepeatedDatagramFilterTest)
#include "RepeatedDatagramFilterTest.moc"
