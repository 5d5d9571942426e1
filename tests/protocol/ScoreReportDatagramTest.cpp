#include "protocol/ScoreReportDatagram.h"

#include "protocol/GroupMessage.h"
#include "protocol/WordReverse.h"

#include <QTest>

using namespace tallimo;

Q_DECLARE_METATYPE(tallimo::DatagramFault)

class ScoreReportDatagramTest : public QObject {
    Q_OBJECT

private slots:
    void readDatagram_data();
    void readDatagram();
};

static QByteArray report(const QString& record, qint32 command = kScoreReportCommand)
{
    return groupMessage(command, mEncodeWordReverse(record).toUtf8());
}

void ScoreReportDatagramTest::readDatagram_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<DatagramFault>("fault");
    QTest::addColumn<QString>("record");
    const QString record = QStringLiteral("Zoë, 4b,Vumo Tallimo 2.2,Skill Level 3: Reduce "
                                          "Fractions\nYou scored 9 correct out of 10 "
                                          "questions.,9:41 AM 3/14/25");
    const QString largest(kMaxGroupMessageSize - kGroupMessageHeaderSize, QLatin1Char('n'));
    QTest::newRow("score report") << report(record) << DatagramFault::None << record;
    QTest::newRow("largest") << report(largest) << DatagramFault::None << largest;
    QTest::newRow("empty") << QByteArray() << DatagramFault::TooShort << QString();
    QTest::newRow("seven bytes") << report(record).left(7) << DatagramFault::TooShort << QString();
    QTest::newRow("oversized") << report(largest + QLatin1Char('n')) << DatagramFault::Oversized
                               << QString();
    QTest::newRow("truncated") << report(record).chopped(1) << DatagramFault::WrongLength
                               << QString();
    QTest::newRow("trailing byte")
        << report(record) + 'x' << DatagramFault::WrongLength << QString();
    QTest::newRow("other command")
        << report(record, 511) << DatagramFault::WrongCommand << QString();
    QTest::newRow("invalid UTF-8")
        << groupMessage(510, "ab\xff\xfe") << DatagramFault::InvalidUtf8 << QString();
    QTest::newRow("UTF-8 cut in a character")
        << groupMessage(510, "Zo\xc3") << DatagramFault::InvalidUtf8 << QString();
}

void ScoreReportDatagramTest::readDatagram()
{
    QFETCH(QByteArray, datagram);
    QFETCH(DatagramFault, fault);
    QFETCH(QString, record);
    const DecodedScoreReport result = decodeScoreReport(datagram);
    QCOMPARE(result.fault, fault);
    QCOMPARE(result.record, record);
}

QTEST_APPLESS_MAIN(ScoreReportDatagramTest)
#include "ScoreReportDatagramTest.moc"
