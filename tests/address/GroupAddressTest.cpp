#include "address/GroupAddress.h"

#include <QTest>

using namespace tallimo;

class GroupAddressTest : public QObject {
    Q_OBJECT

private slots:
    void hashedName_data();
    void hashedName();
    void dottedName_data();
    void dottedName();
    void letterCaseDoesNotMatter_data();
    void letterCaseDoesNotMatter();
};

void GroupAddressTest::hashedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    // Worked by hand: "Zoë" hashes "zoë" = 122, 111, 235: h = (122 * 31 + 111) * 31 + 235 =
    // 120918 = 0x01d856, so a = 0, b = 0xd8, c = 0x01, d = 0x56, e = 0x1d8, f = 0x010056,
    // g = 0xd856: 224 + 216 % 16 = 232, 217, (86 + 472) % 256 = 46, (65622 + 55382) % 256 = 172.
    QTest::newRow("non-ASCII, by hand") << QStringLiteral("Zoë") << "232.217.46.172";
    // "a": h = 97: 224, 0, 97, (97 + 97) % 256.
    QTest::newRow("one letter, by hand") << QStringLiteral("a") << "224.0.97.194";
    QTest::newRow("empty") << QString() << "224.0.0.0";
    // The rest were computed with a separate implementation of the rule.
    QTest::newRow("five letters") << QStringLiteral("abcde") << "228.120.87.198";
    QTest::newRow("upper case letters") << QStringLiteral("Klasse5b") << "236.123.158.228";
    // h = -1814071529, remainder -2132201: a negative hash.
    QTest::newRow("negative hash") << QStringLiteral("vumo-2024-class") << "230.86.142.46";
    QTest::newRow("negative hash, blanks")
        << QStringLiteral("Mrs Smith Class 4b") << "231.31.157.138";
    QTest::newRow("CJK, negative hash") << QStringLiteral("日本語クラス") << "231.53.64.208";
    // A character outside the BMP counts once, by its code point.
    QTest::newRow("emoji") << QStringLiteral("🙂class") << "236.89.194.236";
}

void GroupAddressTest::hashedName()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QCOMPARE(groupAddress(name).toString(), address);
}

void GroupAddressTest::dottedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::newRow("lowest") << QStringLiteral("224.0.0.0") << "224.0.0.0";
    QTest::newRow("highest") << QStringLiteral("239.255.255.255") << "239.255.255.255";
    QTest::newRow("typical") << QStringLiteral("239.1.2.3") << "239.1.2.3";
    QTest::newRow("leading zeros are decimal")
        << QStringLiteral("224.000.010.011") << "224.0.10.11";
    // Not a dotted multicast address, so hashed like any other name.
    QTest::newRow("above the range") << QStringLiteral("240.1.2.3") << "238.138.120.244";
    QTest::newRow("below the range") << QStringLiteral("223.255.255.255") << "233.148.24.62";
    QTest::newRow("three parts") << QStringLiteral("239.1.2") << "235.211.123.190";
    QTest::newRow("five parts") << QStringLiteral("239.1.2.3.4") << "226.40.109.84";
    QTest::newRow("part above 255") << QStringLiteral("239.1.2.256") << "239.37.132.136";
    QTest::newRow("leading blank") << QStringLiteral(" 239.1.2.3") << "234.252.206.136";
}

void GroupAddressTest::dottedName()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QCOMPARE(groupAddress(name).toString(), address);
}

void GroupAddressTest::letterCaseDoesNotMatter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sameGroup");
    QTest::newRow("ASCII") << QStringLiteral("KLASSE5B") << QStringLiteral("klasse5b");
    QTest::newRow("mixed") << QStringLiteral("Vumo-2024-Class")
                           << QStringLiteral("vUMO-2024-cLASS");
    QTest::newRow("accented") << QStringLiteral("ZOË") << QStringLiteral("zoë");
}

void GroupAddressTest::letterCaseDoesNotMatter()
{
    QFETCH(QString, name);
    QFETCH(QString, sameGroup);
    QCOMPARE(groupAddress(name), groupAddress(sameGroup));
}

QTEST_APPLESS_MAIN(GroupAddressTest)
#include "GroupAddressTest.moc"
