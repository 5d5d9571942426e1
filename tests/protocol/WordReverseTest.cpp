#include "protocol/WordReverse.h"

#include <QSet>
#include <QTest>

using namespace tallimo;

class WordReverseTest : public QObject {
    Q_OBJECT

private slots:
    void roundTripKeepsEverythingButLettersAndDigits_data();
    void roundTripKeepsEverythingButLettersAndDigits();
    void substitutionIsOneToOneWithinEachClass_data();
    void substitutionIsOneToOneWithinEachClass();
    void tableIsTheCollectorsContract();
};

static bool isAsciiLetterOrDigit(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

static int asciiClass(QChar c)
{
    return c.isDigit() ? 0 : c.isLower() ? 1 : 2;
}

void WordReverseTest::roundTripKeepsEverythingButLettersAndDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("product") << QStringLiteral("Vumo Tallimo 2.2");
    QTest::newRow("record") << QStringLiteral("NoName,Vumo Tallimo 2.2,Skill Level 3: Reduce "
                                              "Fractions\nYou scored 10 correct out of 10 "
                                              "questions.,9:41 AM 3/14/25");
    QTest::newRow("all 62") << QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QTest::newRow("blanks and punctuation") << QStringLiteral("  ,.;:!?-_\"'()[]{}/\\@#$%^&*+= ");
    QTest::newRow("line endings") << QStringLiteral("a\r\nb\rc\nd\te");
    QTest::newRow("accented letters") << QStringLiteral("Zoë Müller, Ångström, façade, ÉÎÕÜß");
    QTest::newRow("other scripts") << QStringLiteral("日本語 Ελληνικά русский");
    QTest::newRow("surrogate pair") << QStringLiteral("🙂 smile 🙂");
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + QStringLiteral("x");
}

// Letters and digits change within their class, everything else passes through unchanged,
// the length stays, and decoding gives the original back.
void WordReverseTest::roundTripKeepsEverythingButLettersAndDigits()
{
    QFETCH(QString, text);
    const QString scrambled = mEncodeWordReverse(text);
    QCOMPARE(scrambled.size(), text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isAsciiLetterOrDigit(text[i])) {
            QVERIFY(isAsciiLetterOrDigit(scrambled[i]));
            QCOMPARE(asciiClass(scrambled[i]), asciiClass(text[i]));
        } else {
            QCOMPARE(scrambled[i], text[i]);
        }
    }
    QCOMPARE(decodeWordReverse(scrambled), text);
}

void WordReverseTest::substitutionIsOneToOneWithinEachClass_data()
{
    QTest::addColumn<QString>("characterClass");
    QTest::newRow("lower case") << QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QTest::newRow("upper case") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QTest::newRow("digits") << QStringLiteral("0123456789");
}

void WordReverseTest::substitutionIsOneToOneWithinEachClass()
{
    QFETCH(QString, characterClass);
    const QString substitutes = mEncodeWordReverse(characterClass);
    const QSet<QChar> members(characterClass.begin(), characterClass.end());
    const QSet<QChar> images(substitutes.begin(), substitutes.end());
    QCOMPARE(images, members);
    QVERIFY2(substitutes != characterClass, "the substitution must not be the identity");
}

// Collectors in the field decode with this table: it must never change.
void WordReverseTest::tableIsTheCollectorsContract()
{
    QCOMPARE(mEncodeWordReverse(QStringLiteral("abcdefghijklmnopqrstuvwxyz")),
             QStringLiteral("qwertyuiopasdfghjklzxcvbnm"));
    QCOMPARE(mEncodeWordReverse(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")),
             QStringLiteral("PLOKMIJNUHBYGVTFCXDRESZWAQ"));
    QCOMPARE(mEncodeWordReverse(QStringLiteral("0123456789")), QStringLiteral("5839071462"));
    QCOMPARE(mEncodeWordReverse(QStringLiteral("NoName,Vumo Tallimo 2.2")),
             QStringLiteral("VgVqdt,Sxdg Rqssodg 3.3"));
}

QTEST_APPLESS_MAIN(WordReverseTest)
#include "WordReverseTest.moc"
