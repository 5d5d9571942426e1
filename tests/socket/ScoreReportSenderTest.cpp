// Sends real datagrams, so it runs only inside a network namespace of its own that holds
// nothing but the loopback interface (see run-without-network.sh): nothing can leave the host.
#include "socket/ScoreReportSender.h"

#include "address/GroupAddress.h"
#include "protocol/GroupMessage.h"
#include "socket/myEasyUDPSocket.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTest>
#include <QUdpSocket>

using namespace tallimo;

class ScoreReportSenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void unboundSocketDoesNothing();
    void bindSharesThePortAndSetsMulticastOptions();
    void report_data();
    void report();

private:
    // A collector on this host: bound to the shared port, member of the group.
    bool listen(QUdpSocket& receiver, const QString& groupName);
    QList<QNetworkDatagram> receiveAll(QUdpSocket& receiver, int waitMs);
};

void ScoreReportSenderTest::initTestCase()
{
    // Any interface other than loopback fails the whole test before a single datagram is sent.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            QFAIL(qPrintable(QStringLiteral("This test sends datagrams and runs only in a network "
                                            "namespace of its own; found the interface %1")
                                 .arg(interface.name())));
    }
}

bool ScoreReportSenderTest::listen(QUdpSocket& receiver, const QString& groupName)
{
    // ShareAddress and ReuseAddressHint let this socket share the report port with the sender and
    // with other sockets in the same process; joining the group is what makes the group's
    // datagrams arrive.
    return receiver.bind(QHostAddress::AnyIPv4, kScoreReportPort,
                         QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint) &&
           receiver.joinMulticastGroup(groupAddress(groupName));
}

QList<QNetworkDatagram> ScoreReportSenderTest::receiveAll(QUdpSocket& receiver, int waitMs)
{
    QList<QNetworkDatagram> datagrams;
    // Waits up to waitMs for the first batch, then only 100 ms for each further one, and stops at
    // the first wait that brings nothing: with waitMs 1000 and one datagram arriving at once, it
    // returns after about 100 ms.
    while (receiver.waitForReadyRead(waitMs)) {
        while (receiver.hasPendingDatagrams())
            datagrams.append(receiver.receiveDatagram());
        waitMs = 100;
    }
    return datagrams;
}

void ScoreReportSenderTest::unboundSocketDoesNothing()
{
    const QString group = QStringLiteral("class-4b");
    QUdpSocket receiver;
    QVERIFY(listen(receiver, group));
    myEasyUDPSocket socket;
    // A socket that was never bound refuses to register, send or unregister, and none of these
    // calls leaves the unconnected state.
    QVERIFY(!socket.Register(group));
    QVERIFY(!socket.SendMessageToGroup(group, kScoreReportCommand, QStringLiteral("x")));
    QVERIFY(!socket.Unregister(group));
    QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    // 300 ms of silence at the listening collector confirms nothing went out.
    QVERIFY(receiveAll(receiver, 300).isEmpty());
}

void ScoreReportSenderTest::bindSharesThePortAndSetsMulticastOptions()
{
    QUdpSocket collector;
    QVERIFY(listen(collector, QStringLiteral("class-4b")));
    myEasyUDPSocket first;
    myEasyUDPSocket second;
    QVERIFY(first.Bind(kScoreReportPort));
    // The second Bind to the same port must also succeed, so Bind shares the port.
    QVERIFY(second.Bind(kScoreReportPort));
    QCOMPARE(first.socketOption(QAbstractSocket::MulticastTtlOption).toInt(), 255);
    // Multicast loopback is on after Bind, and SetSendToSelf(false) turns it off; the TTL is 255.
    QCOMPARE(first.socketOption(QAbstractSocket::MulticastLoopbackOption).toInt(), 1);
    first.SetSendToSelf(false);
    QCOMPARE(first.socketOption(QAbstractSocket::MulticastLoopbackOption).toInt(), 0);
}

void ScoreReportSenderTest::report_data()
{
    QTest::addColumn<QString>("programId");
    QTest::addColumn<QString>("groupOfCollector");
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("sent");
    // The bytes a record may take after the group message header.
    const qsizetype room = kMaxGroupMessageSize - kGroupMessageHeaderSize;
    // The collector's group name differs from the program id only in letter case, and the row
    // still expects the datagram to arrive.
    QTest::newRow("record") << "Klasse5b"
                            << "KLASSE5B" << QStringLiteral("VgVqdt,Sxdg Rqssodg 3.3,Zoë\n")
                            << true;
    QTest::newRow("dotted program id") << "239.1.2.3"
                                       << "239.1.2.3" << QStringLiteral("x") << true;
    QTest::newRow("largest record") << "Klasse5b"
                                    << "klasse5b" << QString(room, 'r') << true;
    // room + 1 one-byte characters is one byte over; the next row uses two-byte characters, so
    // with room 100 its 51 characters would take 102 bytes.
    QTest::newRow("one byte too many") << "Klasse5b"
                                       << "klasse5b" << QString(room + 1, 'r') << false;
    // Fits in characters but not in UTF-8 bytes.
    QTest::newRow("too many bytes") << "Klasse5b"
                                    << "klasse5b" << QString(room / 2 + 1, QChar(0xe9)) << false;
    // Far beyond any datagram size, so the refusal happens without sending anything.
    QTest::newRow("huge record") << "Klasse5b"
                                 << "klasse5b" << QString(4'000'000, 'r') << false;
}

// One datagram, the group message of the record, on the program id's group and port with a
// TTL of 255, handed to the network before sendScoreReport returns; nothing when too large.
void ScoreReportSenderTest::report()
{
    QFETCH(QString, programId);
    QFETCH(QString, groupOfCollector);
    QFETCH(QString, record);
    QFETCH(bool, sent);
    QUdpSocket collector;
    QVERIFY(listen(collector, groupOfCollector));

    QElapsedTimer timer;
    timer.start();
    // The call must return within a second, whether it sends or refuses.
    QCOMPARE(sendScoreReport(programId, record), sent);
    QCOMPARE_LT(timer.elapsed(), 1000);

    // A refused record must produce no datagram within the wait.
    const QList<QNetworkDatagram> datagrams = receiveAll(collector, 1000);
    if (!sent) {
        QVERIFY(datagrams.isEmpty());
        return;
    }
    QCOMPARE(datagrams.size(), 1);
    const QNetworkDatagram& datagram = datagrams.first();
    // The payload is the record's UTF-8 in a group message exactly as given, with no
    // transformation by the sender.
    QCOMPARE(datagram.data(), groupMessage(kScoreReportCommand, record.toUtf8()));
    QCOMPARE(datagram.destinationAddress(), groupAddress(programId));
    QCOMPARE(datagram.destinationPort(), int(kScoreReportPort));
    // The sender's port is also the shared report port, so it sends from a socket bound to that
    // port.
    QCOMPARE(datagram.senderPort(), int(kScoreReportPort));
    // hopLimit is -1 where the platform does not report it, and only a reported value is checked
    // against 255.
    if (datagram.hopLimit() != -1)
        QCOMPARE(datagram.hopLimit(), 255);
}

QTEST_GUILESS_MAIN(ScoreReportSenderTest)
#include "ScoreReportSenderTest.moc"
