#include "protocol/GroupMessage.h"

#include <QTest>
#include <optional>

using namespace tallimo;

class GroupMessageTest : public QObject {
    Q_OBJECT

private slots:
    void bytes_data();
    void bytes();
    void parse_data();
    void parse();
};

void GroupMessageTest::bytes_data()
{
    QTest::addColumn<qint32>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("score report") << 510 << QByteArray("abc")
                                  << QByteArray("0000000b000001fe616263");
    QTest::newRow("no data") << 510 << QByteArray() << QByteArray("00000008000001fe");
    QTest::newRow("UTF-8 data") << 510 << QByteArray("\xc3\xab")
                                << QByteArray("0000000a000001fec3ab");
    QTest::newRow("negative command") << -2 << QByteArray("x") << QByteArray("00000009fffffffe78");
    QTest::newRow("300 bytes") << 1 << QByteArray(300, 'z')
                               << QByteArray("0000013400000001") + QByteArray(300, 'z').toHex();
}

void GroupMessageTest::bytes()
{
    QFETCH(qint32, command);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, hex);
    QCOMPARE(groupMessage(command, data).toHex(), hex);
}

void GroupMessageTest::parse_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("command");
    QTest::addColumn<QByteArray>("data");
    const QByteArray largest(kMaxGroupMessageSize - kGroupMessageHeaderSize, 'q');
    QTest::newRow("score report") << QByteArray::fromHex("0000000b000001fe616263") << true << 510
                                  << QByteArray("abc");
    QTest::newRow("header only") << QByteArray::fromHex("00000008000001ff") << true << 511
                                 << QByteArray();
    QTest::newRow("largest") << groupMessage(510, largest) << true << 510 << largest;
    QTest::newRow("empty") << QByteArray() << false << 0 << QByteArray();
    QTest::newRow("seven bytes") << QByteArray::fromHex("00000007000001") << false << 0
                                 << QByteArray();
    QTest::newRow("length one too many")
        << QByteArray::fromHex("0000000c000001fe616263") << false << 0 << QByteArray();
    QTest::newRow("length one too few")
        << QByteArray::fromHex("0000000a000001fe616263") << false << 0 << QByteArray();
    QTest::newRow("negative length")
        << QByteArray::fromHex("ffffffff000001fe616263") << false << 0 << QByteArray();
    QTest::newRow("oversized") << groupMessage(510, largest + 'q') << false << 0 << QByteArray();
}

void GroupMessageTest::parse()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, valid);
    QFETCH(qint32, command);
    QFETCH(QByteArray, data);
    const std::optional<ParsedGroupMessage> parsed = parseGroupMessage(datagram);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(parsed->command, command);
        QCOMPARE(parsed->data, data);
    }
}

QTEST_APPLESS_MAIN(GroupMessageTest)
#include "GroupMessageTest.moc"
