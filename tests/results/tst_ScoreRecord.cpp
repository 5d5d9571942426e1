/*
 * Checks buildScoreRecord, which joins a name, a product field, the results text and a time and
 * date with commas into one record. The rows expect an empty name to become NoName, and a blank
 * name or one holding commas to stay as given. When the results text comes from resultsText, the
 * line break inside it is expected to be platformLineEnding().
 */
#include "results/ResultsText.h"
#include "results/ScoreRecord.h"

#include <QTest>

using namespace tallimo;

class tst_ScoreRecord : public QObject {
    Q_OBJECT

private slots:
    void record_data();
    void record();
};

void tst_ScoreRecord::record_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("timeAndDate");
    QTest::addColumn<QString>("record");
    const QString results = QStringLiteral(
        "Skill Level 3: Reduce Fractions\nYou scored 10 correct out of 10 questions.");
    const QString time = QStringLiteral("9:41 AM 3/14/25");
    // Everything after the name is the same in most rows: the product field, the results text and
    // the time, each preceded by a comma.
    const QString rest = QStringLiteral(",Vumo Tallimo 2.2,") + results + QLatin1Char(',') + time;

    QTest::newRow("name") << "Anna" << results << time << QStringLiteral("Anna") + rest;
    QTest::newRow("empty name") << "" << results << time << QStringLiteral("NoName") + rest;
    QTest::newRow("blank name is kept") << " " << results << time << QStringLiteral(" ") + rest;
    QTest::newRow("comma in name is not escaped")
        << "Smith, Anna" << results << time << QStringLiteral("Smith, Anna") + rest;
    QTest::newRow("results text of the window")
        << QStringLiteral("Zoë") << resultsText(5, 0, 10) << time
        << QStringLiteral("Zoë,Vumo Tallimo 2.2,Skill Level 2: Estimate Fractional Values") +
               platformLineEnding() +
               QStringLiteral("You scored 0 correct out of 10 questions.,9:41 AM 3/14/25");
    // Mode 0 gives resultsText an empty mode line, so the line ending follows straight after the
    // comma that ends the product field.
    QTest::newRow("empty mode line")
        << "Li" << resultsText(0, 3, 10) << time
        << QStringLiteral("Li,Vumo Tallimo 2.2,") + platformLineEnding() +
               QStringLiteral("You scored 3 correct out of 10 questions.,9:41 AM 3/14/25");
}

void tst_ScoreRecord::record()
{
    QFETCH(QString, name);
    QFETCH(QString, results);
    QFETCH(QString, timeAndDate);
    QFETCH(QString, record);
    QCOMPARE(buildScoreRecord(name, results, timeAndDate), record);
}

QTEST_APPLESS_MAIN(tst_ScoreRecord)
#include "tst_ScoreRecord.moc"
