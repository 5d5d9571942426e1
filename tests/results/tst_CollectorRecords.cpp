/*
 * Checks the collector side of score reports: readScoreReport turns one received datagram into a
 * fault and a record, splitScoreRecord cuts a record back into its five fields, and csvLine writes
 * fields as one CSV line. The report helper builds datagrams the way the sending side does,
 * word-reversing the record and wrapping it in a group message. That lets the round-trip test feed
 * buildScoreRecord's output through both reading steps. Each test is data-driven: the _data slot
 * adds one row per case, and the matching slot fetches the columns and compares.
 */
#include "CsvLine.h"
#include "ScoreRecordFields.h"
#include "ScoreReportReader.h"
#include "results/GroupMessage.h"
#include "results/ResultsText.h"
#include "results/ScoreRecord.h"
#include "results/WordReverse.h"

#include <QTest>

using namespace tallimo;
using namespace tallimo::collector;

// Registers the fault enum as a metatype so it can be a QTest data column and be compared with
// QCOMPARE.
Q_DECLARE_METATYPE(tallimo::collector::DatagramFault)

class tst_CollectorRecords : public QObject {
    Q_OBJECT

private slots:
    void readDatagram_data();
    void readDatagram();
    void splitRecord_data();
    void splitRecord();
    void anyNameSurvivesTheRecord_data();
    void anyNameSurvivesTheRecord();
    void csv_data();
    void csv();
};

// Builds a datagram as a sender would: the record is word-reversed, encoded as UTF-8 and wrapped
// with the command; passing another command makes a datagram the reader should refuse.
static QByteArray report(const QString& record, qint32 command = kScoreReportCommand)
{
    return groupMessage(command, mEncodeWordReverse(record).toUtf8());
}

void tst_CollectorRecords::readDatagram_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<DatagramFault>("fault");
    QTest::addColumn<QString>("record");
    const QString record = QStringLiteral("Zoë, 4b,Vumo Tallimo 2.2,Skill Level 3: Reduce "
                                          "Fractions\nYou scored 9 correct out of 10 "
                                          "questions.,9:41 AM 3/14/25");
    // The most characters the message body has room for; the row with one more 'n' is expected to
    // be Oversized.
    const QString largest(kMaxGroupMessageSize - kGroupMessageHeaderSize, QLatin1Char('n'));
    QTest::newRow("score report") << report(record) << DatagramFault::None << record;
    QTest::newRow("largest") << report(largest) << DatagramFault::None << largest;
    QTest::newRow("empty") << QByteArray() << DatagramFault::TooShort << QString();
    // Seven bytes of a valid report count as TooShort, like an empty datagram, not as WrongLength.
    QTest::newRow("seven bytes") << report(record).left(7) << DatagramFault::TooShort << QString();
    QTest::newRow("oversized") << report(largest + QLatin1Char('n')) << DatagramFault::Oversized
                               << QString();
    // Dropping the last byte or adding one keeps the start of the message intact, so only the size
    // disagrees: WrongLength.
    QTest::newRow("truncated") << report(record).chopped(1) << DatagramFault::WrongLength
                               << QString();
    QTest::newRow("trailing byte")
        << report(record) + 'x' << DatagramFault::WrongLength << QString();
    QTest::newRow("other command")
        << report(record, 511) << DatagramFault::WrongCommand << QString();
    // These rows wrap raw bytes without word-reversing them, so the bytes reach the UTF-8 check
    // unchanged; "Zo\xc3" ends in a lead byte whose continuation is missing.
    QTest::newRow("invalid UTF-8")
        << groupMessage(510, "ab\xff\xfe") << DatagramFault::InvalidUtf8 << QString();
    QTest::newRow("UTF-8 cut in a character")
        << groupMessage(510, "Zo\xc3") << DatagramFault::InvalidUtf8 << QString();
}

void tst_CollectorRecords::readDatagram()
{
    QFETCH(QByteArray, datagram);
    QFETCH(DatagramFault, fault);
    QFETCH(QString, record);
    const ScoreReport result = readScoreReport(datagram);
    QCOMPARE(result.fault, fault);
    // On every fault the record is expected to be empty; only a clean read carries it.
    QCOMPARE(result.record, record);
}

void tst_CollectorRecords::splitRecord_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("fields");
    const QString mode = QStringLiteral("Skill Level 1: Simple Recognition");
    const QString score = QStringLiteral("You scored 7 correct out of 10 questions.");
    const QString product = QStringLiteral("Vumo Tallimo 2.2");
    const QString time = QStringLiteral("14:05 14.03.25");
    // Builds one row from its parts, and the expected fields are exactly those parts, so each row
    // checks that the split undoes the join whatever the name holds.
    auto row = [&](const char* tag, const QString& name, const QString& lineEnding,
                   const QString& modeLine, const QString& timeAndDate) {
        QTest::newRow(tag) << name + ',' + product + ',' + modeLine + lineEnding + score + ',' +
                                  timeAndDate
                           << QStringList{name, product, modeLine, score, timeAndDate};
    };
    row("plain", "Anna", "\n", mode, time);
    row("CRLF line ending", "Anna", "\r\n", mode, time);
    row("CR line ending", "Anna", "\r", mode, time);
    row("empty mode line", "Anna", "\n", "", time);
    row("commas in the name", "Smith, Anna, 4b", "\n", mode, time);
    // Names holding commas, line breaks or a whole fake record are expected back unchanged, so the
    // split cannot simply cut at the first comma or line break.
    row("line breaks in the name", "Anna\nBerg\r\n", "\n", mode, time);
    row("record inside the name",
        "x,Vumo Tallimo 2.2,Skill\nYou scored 1 correct out of 2 questions.,t", "\n", mode, time);
    // A comma inside the time and date stays in the last field, so that field is not simply what
    // follows the last comma either.
    row("comma in the time and date", "Anna", "\n", mode, "2:05 PM Mar 14, 2025");
    row("empty name", "", "\n", mode, time);
    // Text without a record's shape is cut at commas from the left, with the line break between
    // the third and fourth fields, and the rest, "e,f", stays whole in the last field.
    QTest::newRow("not a score record: split at its commas")
        << QStringLiteral("a,b,c\nd,e,f") << QStringList{"a", "b", "c", "d", "e,f"};
    // With nothing to cut at, the whole text becomes the name and the other four fields are empty
    // strings.
    QTest::newRow("no commas at all")
        << QStringLiteral("hello") << QStringList{"hello", "", "", "", ""};
}

void tst_CollectorRecords::splitRecord()
{
    QFETCH(QString, record);
    QFETCH(QStringList, fields);
    const ScoreRecordFields split = splitScoreRecord(record);
    QCOMPARE((QStringList{split.name, split.product, split.modeLine, split.scoreLine,
                          split.timeAndDate}),
             fields);
}

void tst_CollectorRecords::anyNameSurvivesTheRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::newRow("quotes") << QStringLiteral("Anna \"Nan\" O'Neil") << 2;
    QTest::newRow("commas and blanks") << QStringLiteral(" , ,, ") << 3;
    QTest::newRow("score line") << QStringLiteral("You scored 10 correct out of 10 questions.,")
                                << 4;
    QTest::newRow("accents and emoji") << QStringLiteral("Zoë 🙂 Müller") << 5;
    QTest::newRow("long") << QString(5000, QLatin1Char('w')) << 1;
}

// What the program builds, scrambles and sends comes out of the collector field by field.
void tst_CollectorRecords::anyNameSurvivesTheRecord()
{
    // The mode column picks the mode line, and every row scores 4 of 10, so modeLine and scoreLine
    // can rebuild the expected lines.
    QFETCH(QString, name);
    QFETCH(int, mode);
    const QString time = QStringLiteral("9:41 AM 3/14/25");
    // The whole path in order: build the record, word-reverse and wrap it, read it back, then
    // split it.
    const QString record = buildScoreRecord(name, resultsText(mode, 4, 10), time);
    const ScoreReport received = readScoreReport(report(record));
    QCOMPARE(received.fault, DatagramFault::None);
    const ScoreRecordFields fields = splitScoreRecord(received.record);
    QCOMPARE(fields.name, name);
    QCOMPARE(fields.product, QStringLiteral("Vumo Tallimo 2.2"));
    QCOMPARE(fields.modeLine, modeLine(mode));
    QCOMPARE(fields.scoreLine, scoreLine(4, 10));
    QCOMPARE(fields.timeAndDate, time);
}

void tst_CollectorRecords::csv_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << QStringList{"Anna", "Vumo Tallimo 2.2", "x y"}
                           << "Anna,Vumo Tallimo 2.2,x y";
    QTest::newRow("empty fields") << QStringList{"", "b", ""} << ",b,";
    // A field with a comma, quote, LF or CR is quoted, and quotes inside are doubled: Anna "Nan"
    // becomes "Anna ""Nan""".
    QTest::newRow("comma") << QStringList{"Smith, Anna", "b"} << "\"Smith, Anna\",b";
    QTest::newRow("quote") << QStringList{"Anna \"Nan\"", "b"} << "\"Anna \"\"Nan\"\"\",b";
    QTest::newRow("LF") << QStringList{"a\nb"} << "\"a\nb\"";
    QTest::newRow("CR") << QStringList{"a\rb"} << "\"a\rb\"";
    // Leading and trailing blanks are neither trimmed nor a reason to quote.
    QTest::newRow("blanks kept") << QStringList{" a "} << " a ";
}

void tst_CollectorRecords::csv()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(csvLine(fields), line);
}

QTEST_APPLESS_MAIN(tst_CollectorRecords)
#include "tst_CollectorRecords.moc"
