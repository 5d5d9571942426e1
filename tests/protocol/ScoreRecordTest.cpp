#include "protocol/ScoreRecord.h"

#include "protocol/GroupMessage.h"
#include "protocol/ResultsLines.h"
#include "protocol/ScoreReportDatagram.h"
#include "protocol/WordReverse.h"

#include <QTest>

using namespace tallimo;

// The results text as the window writes it on this platform.
static QString resultsText(int mode, int score, int total)
{
    return modeLine(mode) + QLatin1Char('\n') + scoreLine(score, total);
}

class ScoreRecordTest : public QObject {
    Q_OBJECT

private slots:
    void record_data();
    void record();
    void splitRecord_data();
    void splitRecord();
    void anyNameSurvivesTheRecord_data();
    void anyNameSurvivesTheRecord();
    void modeLines();
    void scoreLines_data();
    void scoreLines();
};

void ScoreRecordTest::record_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("timeAndDate");
    QTest::addColumn<QString>("record");
    const QString results = QStringLiteral(
        "Skill Level 3: Reduce Fractions\nYou scored 10 correct out of 10 questions.");
    const QString time = QStringLiteral("9:41 AM 3/14/25");
    const QString rest = QStringLiteral(",Vumo Tallimo 2.2,") + results + QLatin1Char(',') + time;

    QTest::newRow("name") << "Anna" << results << time << QStringLiteral("Anna") + rest;
    QTest::newRow("empty name") << "" << results << time << QStringLiteral("NoName") + rest;
    QTest::newRow("blank name is kept") << " " << results << time << QStringLiteral(" ") + rest;
    QTest::newRow("comma in name is not escaped")
        << "Smith, Anna" << results << time << QStringLiteral("Smith, Anna") + rest;
    QTest::newRow("results text of the window")
        << QStringLiteral("Zoë") << resultsText(5, 0, 10) << time
        << QStringLiteral("Zoë,Vumo Tallimo 2.2,Skill Level 2: Estimate Fractional Values") +
               QStringLiteral("\n") +
               QStringLiteral("You scored 0 correct out of 10 questions.,9:41 AM 3/14/25");
    QTest::newRow("empty mode line")
        << "Li" << resultsText(0, 3, 10) << time
        << QStringLiteral("Li,Vumo Tallimo 2.2,") + QStringLiteral("\n") +
               QStringLiteral("You scored 3 correct out of 10 questions.,9:41 AM 3/14/25");
}

void ScoreRecordTest::record()
{
    QFETCH(QString, name);
    QFETCH(QString, results);
    QFETCH(QString, timeAndDate);
    QFETCH(QString, record);
    QCOMPARE(buildScoreRecord(name, results, timeAndDate), record);
}

void ScoreRecordTest::splitRecord_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("fields");
    const QString mode = QStringLiteral("Skill Level 1: Simple Recognition");
    const QString score = QStringLiteral("You scored 7 correct out of 10 questions.");
    const QString product = QStringLiteral("Vumo Tallimo 2.2");
    const QString time = QStringLiteral("14:05 14.03.25");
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
    row("line breaks in the name", "Anna\nBerg\r\n", "\n", mode, time);
    row("record inside the name",
        "x,Vumo Tallimo 2.2,Skill\nYou scored 1 correct out of 2 questions.,t", "\n", mode, time);
    row("comma in the time and date", "Anna", "\n", mode, "2:05 PM Mar 14, 2025");
    row("empty name", "", "\n", mode, time);
    QTest::newRow("not a score record: split at its commas")
        << QStringLiteral("a,b,c\nd,e,f") << QStringList{"a", "b", "c", "d", "e,f"};
    QTest::newRow("no commas at all")
        << QStringLiteral("hello") << QStringList{"hello", "", "", "", ""};
}

void ScoreRecordTest::splitRecord()
{
    QFETCH(QString, record);
    QFETCH(QStringList, fields);
    const ScoreRecordFields split = splitScoreRecord(record);
    QCOMPARE((QStringList{split.name, split.product, split.modeLine, split.scoreLine,
                          split.timeAndDate}),
             fields);
}

void ScoreRecordTest::anyNameSurvivesTheRecord_data()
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

// What the program builds, scrambles and sends comes out of a receiver field by field.
void ScoreRecordTest::anyNameSurvivesTheRecord()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    const QString time = QStringLiteral("9:41 AM 3/14/25");
    const QString record = buildScoreRecord(name, resultsText(mode, 4, 10), time);
    const DecodedScoreReport received =
        decodeScoreReport(groupMessage(kScoreReportCommand, mEncodeWordReverse(record).toUtf8()));
    QCOMPARE(received.fault, DatagramFault::None);
    const ScoreRecordFields fields = splitScoreRecord(received.record);
    QCOMPARE(fields.name, name);
    QCOMPARE(fields.product, QStringLiteral("Vumo Tallimo 2.2"));
    QCOMPARE(fields.modeLine, modeLine(mode));
    QCOMPARE(fields.scoreLine, scoreLine(4, 10));
    QCOMPARE(fields.timeAndDate, time);
}

// The mode lines are what the results window shows; a receiver reads the mode back from them.
void ScoreRecordTest::modeLines()
{
    const QStringList expected = {QStringLiteral("Skill Level 1: Simple Recognition"),
                                  QStringLiteral("Skill Level 4: Addition Practice"),
                                  QStringLiteral("Skill Level 4: Subtraction Practice"),
                                  QStringLiteral("Skill Level 3: Reduce Fractions"),
                                  QStringLiteral("Skill Level 2: Estimate Fractional Values")};
    for (int mode = 1; mode <= 5; ++mode) {
        QCOMPARE(modeLine(mode), expected[mode - 1]);
        QCOMPARE(practiceModeOfModeLine(expected[mode - 1]), std::optional<int>(mode));
    }
    QCOMPARE(modeLine(0), QString());
    QCOMPARE(modeLine(6), QString());
    QCOMPARE(practiceModeOfModeLine(QString()), std::nullopt);
    QCOMPARE(practiceModeOfModeLine(QStringLiteral("skill level 1: simple recognition")),
             std::nullopt);
}

void ScoreRecordTest::scoreLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("total");
    QTest::newRow("written") << scoreLine(7, 10) << true << 7 << 10;
    QTest::newRow("by hand") << "You scored 0 correct out of 10 questions." << true << 0 << 10;
    QTest::newRow("large") << scoreLine(2147483647, 2147483647) << true << 2147483647 << 2147483647;
    QTest::newRow("leading zero") << "You scored 07 correct out of 10 questions." << false << 0
                                  << 0;
    QTest::newRow("out of range") << "You scored 9999999999 correct out of 10 questions." << false
                                  << 0 << 0;
    QTest::newRow("no full stop") << "You scored 7 correct out of 10 questions" << false << 0 << 0;
    QTest::newRow("text after") << "You scored 7 correct out of 10 questions.x" << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
}

void ScoreRecordTest::scoreLines()
{
    QFETCH(QString, line);
    QFETCH(bool, valid);
    const std::optional<ScoreLineValues> values = parseScoreLine(line);
    QCOMPARE(values.has_value(), valid);
    if (!valid)
        return;
    QFETCH(int, score);
    QFETCH(int, total);
    QCOMPARE(values->score, score);
    QCOMPARE(values->total, total);
}

QTEST_APPLESS_MAIN(ScoreRecordTest)
#include "ScoreRecordTest.moc"
