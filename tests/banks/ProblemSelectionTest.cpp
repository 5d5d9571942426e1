/*
 * Checks ProblemSelector, which turns values from a random source into a problem number from 1 to
 * the bank size and an arrangement from 1 to 3. Each selector keeps its own record of numbers
 * marked asked and does not draw those again. One test runs many rounds against a seeded source
 * and checks how often each number comes up. The others feed exact values through ScriptedRandom,
 * arrangement first and problem second, so each draw can be traced by hand.
 */
#include "banks/ProblemSelection.h"

#include "DataRows.h"
#include "ScriptedRandom.h"
#include "banks/Banks.h"

#include <QtTest>

using namespace tallimo;

using tallimo::test::ScriptedRandom;

class ProblemSelectionTest : public QObject {
    Q_OBJECT
private slots:
    void everyProblemAndArrangementOccurs_data() { test::addModeRows(); }

    void everyProblemAndArrangementOccurs()
    {
        QFETCH(int, mode);
        const int size = bankFor(mode).size();
        // Each mode gets its own fixed seed, so a failing run repeats exactly.
        auto random = seededRandom(20261212 + mode);
        // Indexed by problem number, so slot 0 stays unused, and the arrangement array likewise
        // leaves slot 0 empty for numbers 1 to 3.
        std::vector<int> problems(size + 1, 0);
        std::array<int, 4> arrangements{};
        constexpr int kRounds = 2000;
        for (int round = 0; round < kRounds; ++round) {
            // A new selector each round starts with nothing asked, so across 2000 rounds every
            // problem is drawn many times, though never twice within one round's ten draws.
            ProblemSelector selector(size);
            for (int i = 0; i < 10; ++i) {
                const ProblemDraw drawn = selector.draw(*random);
                QVERIFY(drawn.problemNumber >= 1 && drawn.problemNumber <= size);
                QVERIFY(drawn.arrangement >= 1 && drawn.arrangement <= 3);
                QVERIFY2(!selector.wasAsked(drawn.problemNumber),
                         "a problem came twice in a round");
                selector.markAsked(drawn.problemNumber);
                ++problems[drawn.problemNumber];
                ++arrangements[drawn.arrangement];
            }
        }
        // About equally often: every count within a third of its expectation.
        const double perProblem = kRounds * 10.0 / size;
        for (int p = 1; p <= size; ++p)
            QVERIFY2(std::abs(problems[p] - perProblem) < perProblem / 3,
                     qPrintable(QString("problem %1 drawn %2 times").arg(p).arg(problems[p])));
        // Arrangements get a tighter bound than problems, a tenth rather than a third: 20000 draws
        // give about 6667 per arrangement, so each count must lie within about 667 of that.
        for (int a = 1; a <= 3; ++a)
            QVERIFY(std::abs(arrangements[a] - kRounds * 10.0 / 3) < kRounds * 10.0 / 30);
    }

    void drawMapsTheUnitIntervalOntoNumbers_data()
    {
        QTest::addColumn<double>("arrangementValue");
        QTest::addColumn<double>("problemValue");
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<int>("problem");
        // The rows fit floor(value × count) + 1 with 42 problems: 0.5 gives arrangement floor(1.5)
        // + 1 = 2 and problem 21 + 1 = 22, while 0.999999 gives 3 and 42.
        QTest::newRow("lowest") << 0.0 << 0.0 << 1 << 1;
        QTest::newRow("highest") << 0.999999 << 0.999999 << 3 << 42;
        QTest::newRow("middle") << 0.5 << 0.5 << 2 << 22;
    }

    void drawMapsTheUnitIntervalOntoNumbers()
    {
        QFETCH(double, arrangementValue);
        QFETCH(double, problemValue);
        QFETCH(int, arrangement);
        QFETCH(int, problem);
        ScriptedRandom random({arrangementValue, problemValue});
        const ProblemDraw drawn = ProblemSelector(42).draw(random);
        QCOMPARE(drawn.arrangement, arrangement);
        QCOMPARE(drawn.problemNumber, problem);
    }

    void askedNumbersAreDrawnAgain()
    {
        ProblemSelector selector(42);
        selector.markAsked(1);
        selector.markAsked(42);
        // 0.0 hits problem 1 and 0.99 problem 42, both asked; 0.5 is the first new one.
        ScriptedRandom random({0.0, 0.0, 0.99, 0.0, 0.5});
        QCOMPARE(selector.draw(random).problemNumber, 22);
        // A used-up script shows the draw stopped at the first new number and read no value past
        // it.
        QVERIFY(random.exhausted());
    }

    void aNewWindowMayPoseAnyProblemAgain()
    {
        ProblemSelector first(42);
        first.markAsked(7);
        ProblemSelector second(42);
        QVERIFY(!second.wasAsked(7));
        // 6.5 / 42 scaled by 42 is 6.5, which lies in problem 7's slice, and the first value only
        // picks the arrangement.
        ScriptedRandom random({0.0, 6.5 / 42});
        QCOMPARE(second.draw(random).problemNumber, 7);
    }

    void banksOutsideTheLimitsAreRefused()
    {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ProblemSelector(101));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ProblemSelector(0));
    }
};

QTEST_APPLESS_MAIN(ProblemSelectionTest)
#include "ProblemSelectionTest.moc"
