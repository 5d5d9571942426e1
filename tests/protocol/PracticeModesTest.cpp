#include "protocol/PracticeModes.h"

#include "protocol/ResultsLines.h"

#include <QTest>

using namespace tallimo;

class PracticeModesTest : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void modeLineNamesTheMode();
};

void PracticeModesTest::names_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "Simple Recognition";
    QTest::newRow("2") << 2 << "Addition Practice";
    QTest::newRow("3") << 3 << "Subtraction Practice";
    QTest::newRow("4") << 4 << "Reduce Fractions";
    QTest::newRow("5") << 5 << "Estimate Fractional Values";
    QTest::newRow("none chosen") << 0 << "Unknown mode";
    QTest::newRow("past the last") << 6 << "Unknown mode";
    QTest::newRow("negative") << -1 << "Unknown mode";
}

void PracticeModesTest::names()
{
    QFETCH(int, mode);
    QTEST(modeName(mode), "name");
    QCOMPARE(isPracticeMode(mode), mode >= 1 && mode <= 5);
}

// What the teacher reads as the mode's name is what the record says after the skill level.
void PracticeModesTest::modeLineNamesTheMode()
{
    for (PracticeMode mode : kPracticeModes)
        QVERIFY2(modeLine(mode).endsWith(QStringLiteral(": ") + modeName(mode)),
                 qPrintable(modeLine(mode)));
}

QTEST_GUILESS_MAIN(PracticeModesTest)
#include "PracticeModesTest.moc"
