// Sends real datagrams, so it runs only inside a network namespace of its own that holds
// nothing but the loopback interface (see run-without-network.sh): nothing can leave the host.
#include "receiver/ScoreReportReceiver.h"

#include "address/GroupAddress.h"
#include "protocol/GroupMessage.h"
#include "protocol/ResultsLines.h"
#include "protocol/ScoreRecord.h"
#include "protocol/WordReverse.h"

#include <QCryptographicHash>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

using namespace tallimo;

namespace {

const QString kProgramId = QStringLiteral("class-4b-receiver");

QByteArray reportDatagram(const QString& record)
{
    return groupMessage(kScoreReportCommand, mEncodeWordReverse(record).toUtf8());
}

QString record(const QString& name, int mode, int score)
{
    return buildScoreRecord(name, modeLine(mode) + QLatin1Char('\n') + scoreLine(score, 10),
                            QStringLiteral("9:41 AM 3/14/25"));
}

// A pupil's machine on this host: sends to a group on the report port, looped back to us.
class Pupil {
public:
    Pupil()
    {
        m_socket.bind(QHostAddress::AnyIPv4, 0);
        m_socket.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    }
    quint16 port() const { return m_socket.localPort(); }
    bool send(const QByteArray& datagram, const QString& programId = kProgramId)
    {
        return m_socket.writeDatagram(datagram, groupAddress(programId), kScoreReportPort) ==
               datagram.size();
    }

private:
    QUdpSocket m_socket;
};

} // namespace

class ScoreReportReceiverTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reportArrivesOnce();
    void rejectedDatagramCostsNoReport();
    void otherGroupsArePassedOver();
    void stoppingInAReportEndsDelivery();
    void portHeldByAnotherProgramFails();
};

void ScoreReportReceiverTest::initTestCase()
{
    qRegisterMetaType<ScoreReport>();
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            QFAIL(qPrintable(QStringLiteral("This test sends datagrams and runs only in a network "
                                            "namespace of its own; found the interface %1")
                                 .arg(interface.name())));
    }
}

void ScoreReportReceiverTest::reportArrivesOnce()
{
    ScoreReportReceiver receiver;
    QSignalSpy reports(&receiver, &ScoreReportReceiver::reportReceived);
    QVERIFY(receiver.start(kProgramId.toUpper()));
    QCOMPARE(receiver.group(), groupAddress(kProgramId));
    Pupil pupil;
    const QString name = QStringLiteral("Zoë \"Z\", 4b");
    const QByteArray datagram = reportDatagram(record(name, 4, 9));
    const QDateTime before = QDateTime::currentDateTimeUtc();
    // The same datagram twice, as from a pupil's machine reached over two networks.
    QVERIFY(pupil.send(datagram));
    QVERIFY(pupil.send(datagram));
    QTRY_COMPARE(receiver.repeatsDropped(), 1);
    QCOMPARE(reports.size(), 1);
    const auto report = reports[0][0].value<ScoreReport>();
    QCOMPARE(report.record, record(name, 4, 9));
    QCOMPARE(report.fields.name, name);
    QCOMPARE(report.fields.timeAndDate, QStringLiteral("9:41 AM 3/14/25"));
    QCOMPARE(report.practiceMode, std::optional<int>(4));
    QVERIFY(report.score);
    QCOMPARE(report.score->score, 9);
    QCOMPARE(report.score->total, 10);
    // Looped back inside this namespace the sender's address is the kernel's choice; the port
    // tells the pupil's socket.
    QCOMPARE(report.sender.protocol(), QAbstractSocket::IPv4Protocol);
    QCOMPARE(report.senderPort, pupil.port());
    QCOMPARE(report.receivedAt.timeSpec(), Qt::UTC);
    QVERIFY(report.receivedAt >= before.addSecs(-1) && report.receivedAt <= before.addSecs(5));
    // The report's identity is the datagram's exact bytes, not the record read from them.
    QCOMPARE(report.datagramDigest, QCryptographicHash::hash(datagram, QCryptographicHash::Sha256));

    // Another report, and the first one a second later, are new reports.
    QVERIFY(pupil.send(reportDatagram(record(QStringLiteral("Ben"), 1, 3))));
    QTRY_COMPARE(reports.size(), 2);
    QTest::qWait(1050);
    QVERIFY(pupil.send(datagram));
    QTRY_COMPARE(reports.size(), 3);
    QCOMPARE(receiver.reportsReceived(), 3);
    QCOMPARE(receiver.repeatsDropped(), 1);
}

void ScoreReportReceiverTest::rejectedDatagramCostsNoReport()
{
    ScoreReportReceiver receiver;
    QSignalSpy reports(&receiver, &ScoreReportReceiver::reportReceived);
    QSignalSpy rejected(&receiver, &ScoreReportReceiver::datagramRejected);
    QVERIFY(receiver.start(kProgramId));
    Pupil pupil;
    QVERIFY(pupil.send(groupMessage(511, "abc")));
    QVERIFY(pupil.send(QByteArray::fromHex("0102")));
    QVERIFY(pupil.send(reportDatagram(record(QStringLiteral("Anna"), 2, 7))));
    QTRY_COMPARE(reports.size(), 1);
    QCOMPARE(rejected.size(), 2);
    QCOMPARE(rejected[0][0].toString(),
             QStringLiteral("not a score report (wrong command number)"));
    QCOMPARE(rejected[0][1].value<QHostAddress>().protocol(), QAbstractSocket::IPv4Protocol);
    QCOMPARE(rejected[0][2].toLongLong(), 11);
    QCOMPARE(rejected[1][2].toLongLong(), 2);
    QCOMPARE(reports[0][0].value<ScoreReport>().fields.name, QStringLiteral("Anna"));
    QCOMPARE(receiver.datagramsRejected(), 2);
}

// Another program on this host listens to another group on the same port: its datagrams reach
// our socket too, and are neither reports nor faults of ours.
void ScoreReportReceiverTest::otherGroupsArePassedOver()
{
    const QString otherId = QStringLiteral("another-classroom");
    QUdpSocket other;
    QVERIFY(other.bind(QHostAddress::AnyIPv4, kScoreReportPort,
                       QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    QVERIFY(other.joinMulticastGroup(groupAddress(otherId)));
    ScoreReportReceiver receiver;
    QSignalSpy reports(&receiver, &ScoreReportReceiver::reportReceived);
    QSignalSpy rejected(&receiver, &ScoreReportReceiver::datagramRejected);
    QVERIFY(receiver.start(kProgramId));
    Pupil pupil;
    QVERIFY(pupil.send(reportDatagram(record(QStringLiteral("Other"), 1, 1)), otherId));
    QVERIFY(pupil.send(QByteArray::fromHex("0102"), otherId));
    QVERIFY(pupil.send(reportDatagram(record(QStringLiteral("Ours"), 1, 2))));
    QTRY_COMPARE(reports.size(), 1);
    QTest::qWait(100);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0][0].value<ScoreReport>().fields.name, QStringLiteral("Ours"));
    QCOMPARE(rejected.size(), 0);
}

// The command line stops after --count reports: datagrams already waiting are not delivered.
void ScoreReportReceiverTest::stoppingInAReportEndsDelivery()
{
    ScoreReportReceiver receiver;
    QSignalSpy reports(&receiver, &ScoreReportReceiver::reportReceived);
    connect(&receiver, &ScoreReportReceiver::reportReceived, &receiver, &ScoreReportReceiver::stop);
    QVERIFY(receiver.start(kProgramId));
    Pupil pupil;
    for (int i = 0; i < 3; ++i)
        QVERIFY(pupil.send(reportDatagram(record(QStringLiteral("Pupil %1").arg(i), 1, i))));
    QTRY_COMPARE(reports.size(), 1);
    QTest::qWait(200);
    QCOMPARE(reports.size(), 1);
    QVERIFY(!receiver.isReceiving());
}

void ScoreReportReceiverTest::portHeldByAnotherProgramFails()
{
    QUdpSocket holder;
    QVERIFY(
        holder.bind(QHostAddress::AnyIPv4, kScoreReportPort, QAbstractSocket::DontShareAddress));
    ScoreReportReceiver receiver;
    QSignalSpy failed(&receiver, &ScoreReportReceiver::failed);
    QVERIFY(!receiver.start(kProgramId));
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed[0][0].toString().contains(QLatin1String("UDP port 5563")),
             qPrintable(failed[0][0].toString()));
    QVERIFY(!receiver.isReceiving());
}

QTEST_GUILESS_MAIN(ScoreReportReceiverTest)
#include "ScoreReportReceiverTest.moc"
