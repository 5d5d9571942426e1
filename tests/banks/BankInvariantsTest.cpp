// Rules every bank keeps, checked over all problems of all five banks.
#include "banks/Banks.h"

#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <set>

using namespace tallimo;

// Registers the bank pointer type so it can be stored in a test data column.
Q_DECLARE_METATYPE(const tallimo::Bank*)

namespace {

// Reads bank text as UTF-8 with its explicit length, so a view need not end in a NUL.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// Builds the failure label: "problem 7", or "problem 7, arrangement 2" when an arrangement is
// given. The default 0 leaves the arrangement out.
QString where(const ProblemRecord& problem, int arrangement = 0)
{
    QString place = QStringLiteral("problem %1").arg(problem.number);
    if (arrangement > 0)
        place += QStringLiteral(", arrangement %1").arg(arrangement);
    return place;
}

// Both ends are included: range(147, 150) gives 147, 148, 149 and 150. A first value above the
// last gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// The list is sorted first because std::unique removes only neighbouring repeats. For example, {3,
// 1, 3} becomes {1, 3}.
QList<int> sortedUnique(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Adds one row per mode, 1 to 5, named after the mode, for tests that need nothing but the mode.
void addModeRows()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Simple Recognition") << 1;
    QTest::newRow("Addition Practice") << 2;
    QTest::newRow("Subtraction Practice") << 3;
    QTest::newRow("Reduce Fractions") << 4;
    QTest::newRow("Estimate Fractional Values") << 5;
}

} // namespace

class BankInvariantsTest : public QObject {
    Q_OBJECT

private slots:
    void bankOfEachMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<const Bank*>("bank");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("suffix");
        const QString reduced = QStringLiteral(" Answer should be in reduced form.");
        // Simple Recognition expects an empty suffix. Each other suffix starts with a blank, which
        // is the single blank between question and suffix that questionsReadAsOneSentenceOrTwo
        // checks for.
        QTest::newRow("Simple Recognition") << 1 << &simpleRecognitionBank() << 42 << QString();
        QTest::newRow("Addition Practice") << 2 << &additionBank() << 60 << reduced;
        QTest::newRow("Subtraction Practice") << 3 << &subtractionBank() << 55 << reduced;
        QTest::newRow("Reduce Fractions")
            << 4 << &reduceFractionsBank() << 46
            << QStringLiteral(" Reduce answer to the lowest possible equivalent fraction.");
        QTest::newRow("Estimate Fractional Values") << 5 << &estimateBank() << 51 << reduced;
    }

    void bankOfEachMode()
    {
        QFETCH(int, mode);
        QFETCH(const Bank*, bank);
        QFETCH(int, size);
        QFETCH(QString, suffix);

        // bankFor must return the very object that the bank's own function returns, and that bank
        // must carry the mode it was asked for.
        QCOMPARE(&bankFor(mode), bank);
        QCOMPARE(bank->mode, mode);
        QCOMPARE(bank->size(), size);
        QCOMPARE(text(bank->suffix), suffix);
        // Problems are numbered 1 to size with no gap, so problem(p) returns the record whose
        // number is p.
        for (int p = 1; p <= bank->size(); ++p)
            QCOMPARE(bank->problem(p).number, p);
    }

    void answersAreWellFormed_data() { addModeRows(); }

    // One right button per arrangement, the same right text whichever arrangement is drawn, and
    // nothing but fraction texts or whole numbers on the buttons.
    void answersAreWellFormed()
    {
        QFETCH(int, mode);
        // The pattern is static so it is compiled once. It accepts "3/4" or "25", but rejects "0",
        // "03/4", "3/0", "3/" and any sign.
        static const QRegularExpression fractionOrWhole(
            QStringLiteral("^[1-9][0-9]*(/[1-9][0-9]*)?$"));

        for (const ProblemRecord& problem : bankFor(mode).problems) {
            QVERIFY2(!problem.question.empty(), qPrintable(where(problem)));
            // The right text comes from the first arrangement. Every arrangement, the first
            // included, must then show that same text at its own right position.
            const Arrangement& first = problem.arrangements[0];
            const std::string_view correct = first.answers[first.correctPosition - 1];
            // Each problem has three arrangements, counted 1 to 3 here and indexed 0 to 2 in the
            // array.
            for (int a = 1; a <= 3; ++a) {
                const Arrangement& arrangement = problem.arrangements[a - 1];
                const QString place = where(problem, a);
                // A failed check returns from the slot before the next check uses this position as
                // an index.
                QVERIFY2(arrangement.correctPosition >= 1 && arrangement.correctPosition <= 4,
                         qPrintable(place));
                QVERIFY2(arrangement.answers[arrangement.correctPosition - 1] == correct,
                         qPrintable(place));
                // A repeated text collapses in the set, so four buttons with a duplicate give a
                // size below 4.
                const std::set<std::string_view> distinct(arrangement.answers.begin(),
                                                          arrangement.answers.end());
                QVERIFY2(distinct.size() == 4, qPrintable(place));
                for (std::string_view answer : arrangement.answers)
                    QVERIFY2(fractionOrWhole.match(text(answer)).hasMatch(),
                             qPrintable(place + QStringLiteral(": \"%1\"").arg(text(answer))));
            }
        }
    }

    void questionsReadAsOneSentenceOrTwo_data() { addModeRows(); }

    // The stored question never carries the suffix itself, so a marked problem shows it once,
    // separated by a single blank.
    void questionsReadAsOneSentenceOrTwo()
    {
        QFETCH(int, mode);

        const Bank& bank = bankFor(mode);
        const QString suffix = text(bank.suffix);
        for (const ProblemRecord& problem : bank.problems) {
            // questionText gives the question as shown, with the suffix added for a marked
            // problem.
            const QString shown = QString::fromStdString(questionText(bank, problem));
            const QString place = where(problem) + QStringLiteral(": \"%1\"").arg(shown);
            // simplified() trims both ends and turns every run of whitespace into one blank, so
            // equality rules out double blanks, stray spaces and line breaks.
            QVERIFY2(shown == shown.simplified(), qPrintable(place));
            QVERIFY2(shown.endsWith(u'?') || shown.endsWith(u'.'), qPrintable(place));
            // A bank without a suffix, Simple Recognition, has only its final punctuation checked.
            if (!suffix.isEmpty()) {
                QVERIFY2(shown.count(suffix) == (problem.hasSuffix ? 1 : 0), qPrintable(place));
                // The suffix must appear once and at the very end of a marked problem, and nowhere
                // in an unmarked one.
                QVERIFY2(shown.endsWith(suffix) == problem.hasSuffix, qPrintable(place));
            }
        }
    }

    void wholeNumbersOnlyWhereExpected_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected"); // "problem:arrangement:position=text"
        QTest::newRow("Simple Recognition") << 1 << QStringList();
        QTest::newRow("Addition Practice") << 2 << QStringList();
        QTest::newRow("Subtraction Practice") << 3 << QStringList();
        // In Reduce Fractions, problem 19 offers the whole number 1 in each arrangement, at
        // positions 3, 4 and 1.
        QTest::newRow("Reduce Fractions") << 4 << QStringList{"19:1:3=1", "19:2:4=1", "19:3:1=1"};
        // In Estimate Fractional Values, problem 3 offers 25 once, only in its third arrangement,
        // at the last position.
        QTest::newRow("Estimate Fractional Values") << 5 << QStringList{"3:3:4=25"};
    }

    void wholeNumbersOnlyWhereExpected()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, expected);

        // Texts are collected in problem, arrangement and position order, so the expected list
        // must be written in that same order.
        QStringList found;
        for (const ProblemRecord& problem : bankFor(mode).problems) {
            for (int a = 1; a <= 3; ++a) {
                const auto& answers = problem.arrangements[a - 1].answers;
                for (int position = 1; position <= 4; ++position) {
                    const std::string_view answer = answers[position - 1];
                    // Any answer without a slash is counted here; answersAreWellFormed already
                    // limits such answers to whole numbers.
                    if (answer.find('/') == std::string_view::npos)
                        found << QStringLiteral("%1:%2:%3=%4")
                                     .arg(problem.number)
                                     .arg(a)
                                     .arg(position)
                                     .arg(text(answer));
                }
            }
        }
        QCOMPARE(found, expected);
    }

    void suffixMarks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("Simple Recognition") << 1 << QList<int>();
        QTest::newRow("Addition Practice")
            << 2 << QList<int>{2,  8,  10, 12, 15, 17, 22, 25, 27, 30, 32, 35,
                               36, 38, 41, 43, 46, 47, 49, 51, 53, 55, 58, 60};
        QTest::newRow("Subtraction Practice")
            << 3
            << QList<int>{7, 9, 16, 20, 22, 24, 28, 30, 32, 36, 39, 41, 43, 45, 47, 49, 51, 53, 55};
        // Reduce Fractions marks every problem from 1 to 28 and none after, the same list range(1,
        // 28) would give.
        QList<int> oneTo28;
        for (int p = 1; p <= 28; ++p)
            oneTo28 << p;
        QTest::newRow("Reduce Fractions") << 4 << oneTo28;
        QTest::newRow("Estimate Fractional Values")
            << 5 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    }

    void suffixMarks()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, marked);

        QList<int> found;
        for (const ProblemRecord& problem : bankFor(mode).problems)
            if (problem.hasSuffix)
                found << problem.number;
        // The found list follows problem order, so each expected list must ascend.
        QCOMPARE(found, marked);
    }

    void illustrationIdsInRange_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("ids"); // exactly the ids the bank uses, ascending
        // Simple Recognition uses 147 to 156, then 158, 159, 161 and 168. It skips 157, 160, and
        // 162 to 167.
        QTest::newRow("Simple Recognition")
            << 1 << range(147, 156) + QList<int>{158, 159, 161, 168};
        QTest::newRow("Addition Practice") << 2 << range(194, 231);
        QTest::newRow("Subtraction Practice") << 3 << range(232, 267);
        // Reduce Fractions skips pictures 137 and 146, and uses 168 as its last picture.
        QTest::newRow("Reduce Fractions")
            << 4 << range(128, 136) + range(138, 145) + range(147, 160) + QList<int>{168};
        QTest::newRow("Estimate Fractional Values") << 5 << range(169, 193);
    }

    void illustrationIdsInRange()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, ids);

        QList<int> used;
        for (const ProblemRecord& problem : bankFor(mode).problems)
            used << problem.illustrationId;
        // Duplicates are removed because several problems share a picture. The comparison then
        // fails on any missing or extra id.
        QCOMPARE(sortedUnique(used), ids);
    }

    void illustrationIdsRunDownTheBank_data()
    {
        // Modes 1 and 4 are left out because they return to earlier pictures. For example, mode 1
        // uses 148 again at problem 37.
        QTest::addColumn<int>("mode");
        QTest::newRow("Addition Practice") << 2;
        QTest::newRow("Subtraction Practice") << 3;
        QTest::newRow("Estimate Fractional Values") << 5;
    }

    // In these banks a picture's problems sit together and the pictures follow in id order.
    void illustrationIdsRunDownTheBank()
    {
        QFETCH(int, mode);

        const Bank& bank = bankFor(mode);
        for (int p = 2; p <= bank.size(); ++p) {
            // Each problem uses either the previous problem's picture or the next id. For example,
            // 194, 194, 195 passes, but a gap such as 194, 196 fails, and so does any step back.
            const int step = bank.problem(p).illustrationId - bank.problem(p - 1).illustrationId;
            QVERIFY2(step == 0 || step == 1, qPrintable(where(bank.problem(p))));
        }
    }

    void problemsOfAPicture_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("id");
        QTest::addColumn<QList<int>>("problems");
        // Names each row after its mode and picture, so a failure shows which picture's problems
        // differ.
        const auto row = [](int mode, int id, QList<int> problems) {
            QTest::addRow("mode %d, picture %d", mode, id) << mode << id << problems;
        };
        // Simple Recognition, every picture.
        row(1, 147, {1, 2, 3});
        // Problem 37 sits apart from picture 148's run of 4 to 8.
        row(1, 148, {4, 5, 6, 7, 8, 37});
        row(1, 149, {9, 10, 11, 12, 13});
        row(1, 150, {14, 15, 32, 42});
        row(1, 151, {16});
        row(1, 152, {17, 18, 19, 20, 33});
        row(1, 153, {21});
        row(1, 154, {22, 23});
        row(1, 155, {24, 25, 34});
        row(1, 156, {26, 27, 35});
        row(1, 158, {28, 29});
        row(1, 159, {30, 36});
        row(1, 161, {38, 39, 40, 41});
        row(1, 168, {31});
        // Addition Practice, the shared pictures.
        row(2, 194, {1, 2});
        row(2, 199, {7, 8});
        row(2, 200, {9, 10});
        row(2, 204, {14, 15});
        row(2, 205, {16, 17});
        row(2, 209, {21, 22});
        row(2, 211, {24, 25});
        row(2, 212, {26, 27});
        row(2, 214, {29, 30});
        row(2, 215, {31, 32});
        row(2, 216, {33, 34, 35});
        row(2, 218, {37, 38});
        row(2, 220, {40, 41});
        row(2, 221, {42, 43});
        row(2, 223, {45, 46});
        row(2, 225, {48, 49});
        row(2, 226, {50, 51});
        row(2, 227, {52, 53});
        row(2, 228, {54, 55});
        row(2, 230, {57, 58});
        row(2, 231, {59, 60});
        // Subtraction Practice, the shared pictures.
        row(3, 237, {6, 7});
        row(3, 238, {8, 9});
        row(3, 244, {15, 16});
        row(3, 247, {19, 20});
        row(3, 248, {21, 22});
        row(3, 249, {23, 24});
        row(3, 252, {27, 28});
        row(3, 253, {29, 30});
        row(3, 254, {31, 32});
        row(3, 257, {35, 36});
        row(3, 259, {38, 39});
        row(3, 260, {40, 41});
        row(3, 261, {42, 43});
        row(3, 262, {44, 45});
        row(3, 263, {46, 47});
        row(3, 264, {48, 49});
        row(3, 265, {50, 51});
        row(3, 266, {52, 53});
        row(3, 267, {54, 55});
        // Reduce Fractions, every picture.
        row(4, 128, {30});
        row(4, 129, {31});
        row(4, 130, {39});
        row(4, 131, {29});
        row(4, 132, {46});
        row(4, 133, {32});
        row(4, 134, {33});
        row(4, 135, {34});
        row(4, 136, {40, 44});
        row(4, 138, {35});
        row(4, 139, {36});
        row(4, 140, {37});
        row(4, 141, {43});
        row(4, 142, {42});
        row(4, 143, {45});
        row(4, 144, {41});
        row(4, 145, {38});
        // Problems 1 to 28 use pictures 147 to 168, the same pie pictures Simple Recognition
        // shows.
        row(4, 147, {1, 2, 3, 4});
        row(4, 148, {5, 22});
        row(4, 149, {6, 7, 8});
        row(4, 150, {9});
        row(4, 151, {10});
        row(4, 152, {11, 12, 13, 14});
        row(4, 153, {15, 16});
        row(4, 154, {23});
        row(4, 155, {24});
        row(4, 156, {25, 26});
        row(4, 157, {17});
        row(4, 158, {18});
        row(4, 159, {27});
        row(4, 160, {19});
        row(4, 168, {20, 21, 28});
        // Estimate Fractional Values, every picture.
        row(5, 169, {1, 2});
        row(5, 170, {3, 4});
        row(5, 171, {5, 6, 7});
        row(5, 172, {8, 9});
        row(5, 173, {10, 11, 12});
        row(5, 174, {13, 14, 15});
        row(5, 175, {16, 17});
        row(5, 176, {18});
        row(5, 177, {19, 20});
        row(5, 178, {21, 22});
        row(5, 179, {23, 24});
        row(5, 180, {25, 26});
        row(5, 181, {27, 28});
        row(5, 182, {29, 30});
        row(5, 183, {31, 32});
        row(5, 184, {33, 34});
        row(5, 185, {35, 36});
        row(5, 186, {37, 38});
        row(5, 187, {39, 40});
        row(5, 188, {41, 42});
        row(5, 189, {43, 44});
        row(5, 190, {45, 46});
        row(5, 191, {47});
        row(5, 192, {48, 49});
        row(5, 193, {50, 51});
    }

    void problemsOfAPicture()
    {
        QFETCH(int, mode);
        QFETCH(int, id);
        QFETCH(QList<int>, problems);

        QList<int> found;
        for (const ProblemRecord& problem : bankFor(mode).problems)
            if (problem.illustrationId == id)
                found << problem.number;
        // Problems are found in bank order, so each expected list ascends.
        QCOMPARE(found, problems);
    }
};

QTEST_APPLESS_MAIN(BankInvariantsTest)
#include "BankInvariantsTest.moc"
