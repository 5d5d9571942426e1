#include "receiver/EscapedText.h"

#include <QTest>

using namespace tallimo;

class EscapedTextTest : public QObject {
    Q_OBJECT

private slots:
    void escape_data();
    void escape();
    void everyControlCharacterIsEscaped();
};

void EscapedTextTest::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("Zoë \"Z\", 4b 🙂")
                           << QStringLiteral("Zoë \"Z\", 4b 🙂");
    QTest::newRow("colour") << QStringLiteral("\x1b[31mRed\x1b[0m") << "\\x1b[31mRed\\x1b[0m";
    QTest::newRow("window title") << QStringLiteral("\x1b]0;owned\x07") << "\\x1b]0;owned\\x07";
    QTest::newRow("line breaks and tab") << QStringLiteral("a\r\nb\tc") << "a\\r\\nb\\tc";
    QTest::newRow("NUL and DEL") << QString::fromUtf16(u"a\u0000b\u007f", 4) << "a\\x00b\\x7f";
    QTest::newRow("C1 CSI") << QString::fromUtf16(u"\u009b31m") << "\\u009b31m";
    QTest::newRow("C1 NEL") << QString::fromUtf16(u"a\u0085b") << "a\\u0085b";
    QTest::newRow("just past C1") << QString::fromUtf16(u"\u00a0\u00ff")
                                  << QString::fromUtf16(u"\u00a0\u00ff");
}

void EscapedTextTest::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(escapeControlCharacters(text), shown);
}

void EscapedTextTest::everyControlCharacterIsEscaped()
{
    for (char16_t c = 0; c < 0x100; ++c) {
        const QString shown = escapeControlCharacters(QString(QChar(c)));
        const bool control = c < 0x20 || (c >= 0x7f && c <= 0x9f);
        QCOMPARE(shown.size() > 1, control);
        for (const QChar s : shown)
            QVERIFY(s.unicode() >= 0x20 && s.unicode() != 0x7f &&
                    (s.unicode() < 0x80 || s.unicode() > 0x9f));
    }
}

QTEST_APPLESS_MAIN(EscapedTextTest)
#include "EscapedTextTest.moc"
