// Single problems pinned down exactly: the first and last of every bank, the problems whose
// answers are easy to mix up, and the answers the pictures and the drill rely on.
#include "banks/Banks.h"

#include <QTranslator>
#include <QtTest>

using namespace tallimo;

namespace {

// Reads bank text as UTF-8 with its explicit length.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// An arrangement written as its answers in button order, then the right position: "2/8, 1/8,
// 3/6, 2/6 (1)".
QString describe(const Arrangement& arrangement)
{
    QStringList answers;
    for (std::string_view answer : arrangement.answers)
        answers << text(answer);
    return answers.join(QStringLiteral(", ")) +
           QStringLiteral(" (%1)").arg(arrangement.correctPosition);
}

// The right text is read from the first arrangement only; BankInvariantsTest checks that every
// arrangement agrees with it.
QString correctText(const ProblemRecord& problem)
{
    const Arrangement& first = problem.arrangements[0];
    return text(first.answers[first.correctPosition - 1]);
}

// Marks every text of the banks' context, so a test sees which pieces went through it.
class MarkingTranslator : public QTranslator {
public:
    // Claims to be non-empty, because installTranslator refuses a translator that reports itself
    // empty, and the test checks that the install succeeded.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Any other context gets an empty string, which Qt treats as no translation, so that text
        // passes through unchanged.
        if (qstrcmp(context, "Bank") != 0)
            return {};
        // Wraps the English source in angle brackets, so "Select the best answer." comes back as
        // "<Select the best answer.>".
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
};

} // namespace

class BankRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void exactRecord_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("illustrationId");
        QTest::addColumn<QString>("question"); // as shown, suffix included
        QTest::addColumn<QStringList>("arrangements");
        // Names each row after its mode and problem number, and passes the question text as UTF-8.
        const auto record = [](int mode, int number, int id, const char* question,
                               QStringList arrangements) {
            QTest::addRow("mode %d, problem %d", mode, number)
                << mode << number << id << QString::fromUtf8(question) << arrangements;
        };
        // Each arrangement is written the way describe prints it. Here the first one has 2/8 at
        // position 1, the second at position 2, and the third at position 3.
        record(1, 1, 147, "What fraction of the pie is brown?",
               {"2/8, 1/8, 3/6, 2/6 (1)", "2/7, 2/8, 3/5, 2/6 (2)", "3/8, 1/8, 2/8, 2/6 (3)"});
        record(1, 2, 147, "What fraction of the pie does each light blue piece constitute?",
               {"2/8, 1/8, 3/6, 2/6 (2)", "2/8, 3/8, 1/8, 2/6 (3)", "2/8, 3/8, 3/6, 1/8 (4)"});
        record(1, 3, 147, "What fraction of the pie is green?",
               {"1/8, 1/6, 2/8, 1/2 (3)", "1/8, 1/6, 2/4, 2/8 (4)", "2/8, 1/6, 3/8, 1/5 (1)"});
        record(1, 4, 148, "What fraction of the pie is green?",
               {"2/7, 1/7, 2/8, 1/8 (4)", "1/8, 1/7, 1/9, 2/7 (1)", "1/7, 1/8, 1/9, 2/7 (2)"});
        record(1, 8, 148, "What fraction of the pie is green?",
               {"1/9, 2/6, 1/7, 1/8 (4)", "1/8, 2/8, 1/7, 1/9 (1)", "1/7, 1/8, 3/6, 7/8 (2)"});
        record(1, 22, 154, "What fraction of the pie is yellow?",
               {"11/11, 11/12, 11/13, 8/9 (2)", "1/12, 7/8, 11/12, 12/12 (3)",
                "1/12, 5/8, 10/12, 11/12 (4)"});
        record(1, 23, 154, "What fraction of the pie is red?",
               {"5/6, 1/11, 1/12, 1/13 (3)", "7/8, 2/12, 1/11, 1/12 (4)",
                "1/12, 1/13, 3/4, 1/11 (1)"});
        record(1, 24, 155, "What fraction of the pie is blue?",
               {"1/5, 6/5, 3/5, 4/5 (4)", "4/5, 5/6, 7/8, 1/5 (1)", "3/5, 4/5, 6/8, 1/5 (2)"});
        record(1, 26, 156, "What fraction of the pie is green?",
               {"1/5, 2/5, 3/5, 4/5 (2)", "1/8, 1/5, 2/5, 3/4 (3)", "6/7, 3/5, 1/5, 2/5 (4)"});
        record(1, 42, 150, "What fraction of the pie is white?",
               {"1/8, 1/7, 3/8, 1/10 (2)", "2/8, 1/8, 1/7, 1/4 (3)", "4/10, 1/10, 1/8, 1/7 (4)"});
        record(2, 1, 194, "Select the best answer.",
               {"6/8, 1/2, 2/10, 2/4 (1)", "2/6, 6/8, 2/3, 1/4 (2)", "5/10, 3/4, 6/8, 1/2 (3)"});
        record(2, 2, 194, "Select the best answer. Answer should be in reduced form.",
               {"6/8, 3/4, 1/2, 1/3 (2)", "6/8, 1/2, 3/4, 2/5 (3)", "1/4, 6/8, 5/10, 3/4 (4)"});
        record(2, 33, 216, "Select the best answer.",
               {"6/12, 1/2, 1/3, 1/4 (1)", "1/4, 6/12, 2/3, 5/6 (2)", "3/5, 1/4, 6/12, 2/3 (3)"});
        record(2, 34, 216, "Select the best answer.",
               {"4/5, 3/6, 1/4, 1/3 (2)", "6/7, 4/5, 3/6, 1/3 (3)", "1/3, 1/4, 4/5, 3/6 (4)"});
        record(2, 60, 231, "Select the best answer. Answer should be in reduced form.",
               {"3/4, 9/12, 1/2, 1/3 (1)", "5/6, 3/4, 2/5, 9/12 (2)", "9/12, 1/4, 3/4, 7/8 (3)"});
        record(3, 1, 232, "Select the best answer.",
               {"1/4, 1/8, 2/5, 1/2 (1)", "1/8, 1/4, 2/3, 1/2 (2)", "1/2, 2/3, 1/4, 3/4 (3)"});
        record(3, 9, 238, "Select the best answer. Answer should be in reduced form.",
               {"1/4, 3/12, 4/5, 5/6 (1)", "1/5, 1/4, 1/2, 3/12 (2)", "1/2, 3/12, 1/4, 1/3 (3)"});
        record(3, 35, 257, "Select the best answer.",
               {"4/5, 2/5, 1/8, 1/2 (3)", "1/2, 3/4, 2/6, 1/8 (4)", "1/8, 1/2, 3/4, 5/7 (1)"});
        record(3, 36, 257, "Select the best answer. Answer should be in reduced form.",
               {"3/4, 2/8, 1/3, 1/8 (4)", "1/8, 2/8, 2/3, 2/5 (1)", "2/8, 1/8, 1/7, 1/5 (2)"});
        record(
            3, 55, 267, "Select the best answer. Answer should be in reduced form.",
            {"2/3, 10/15, 1/4, 2/5 (1)", "10/15, 2/3, 1/4, 5/6 (2)", "1/8, 1/4, 2/3, 10/15 (3)"});
        record(4, 1, 147,
               "What fraction of the pie is brown? Reduce answer to the lowest possible equivalent "
               "fraction.",
               {"1/4, 2/8, 1/8, 3/5 (1)", "2/8, 1/4, 3/5, 1/3 (2)", "2/8, 1/8, 1/4, 4/7 (3)"});
        // This is the one Reduce Fractions problem whose right answer, 1, is a whole number. Its
        // unreduced form 4/4 is offered in every arrangement.
        record(4, 19, 160,
               "What fraction of the pie is orange? Reduce answer to the lowest possible "
               "equivalent fraction.",
               {"4/4, 2/3, 1, 1/2 (3)", "4/4, 2/3, 1/2, 1 (4)", "1, 4/4, 2/3, 1/2 (1)"});
        record(4, 22, 148,
               "What fraction of the pie chart is green? Reduce answer to the lowest possible "
               "equivalent fraction.",
               {"2/8, 1/8, 1/4, 1/3 (2)", "1/4, 1/3, 1/8, 2/8 (3)", "2/8, 1/4, 1/3, 1/8 (4)"});
        record(4, 23, 154,
               "What fraction of the pie chart is red? Reduce answer to the lowest possible "
               "equivalent fraction.",
               {"11/12, 2/24, 1/12, 4/8 (3)", "11/12, 2/24, 6/7, 1/12 (4)",
                "1/12, 5/7, 2/24, 11/12 (1)"});
        record(4, 29, 131, "Reduce the fraction to the lowest possible equivalent.",
               {"3/5, 5/15, 1/3, 2/3 (1)", "5/15, 3/5, 2/3, 3/4 (2)", "1/4, 5/15, 3/5, 5/7 (3)"});
        record(4, 46, 132, "Reduce the fraction to the lowest possible equivalent.",
               {"1/3, 10/40, 3/4, 5/7 (1)", "3/4, 1/3, 4/5, 1/2 (2)", "4/5, 5/9, 1/3, 3/4 (3)"});
        record(5, 1, 169, "What part of the illustration is red? Answer should be in reduced form.",
               {"1/2, 5/10, 1/10, 3/4 (1)", "3/4, 1/2, 3/6, 7/10 (2)", "6/8, 3/6, 1/2, 2/3 (3)"});
        record(5, 3, 170, "What part of the illustration is red? Answer should be in reduced form.",
               {"3/9, 1/2, 1/3, 1/4 (3)", "1/4, 3/9, 2/5, 1/3 (4)", "1/3, 1/4, 3/9, 25 (1)"});
        record(5, 7, 171,
               "What part of the illustration is green? Answer should be in reduced form.",
               {"1/2, 3/9, 1/3, 2/3 (3)", "1/2, 2/3, 3/9, 1/3 (4)", "1/3, 3/4, 1/2, 3/5 (1)"});
        record(5, 13, 174, "What part of the illustration is purple?",
               {"3/6, 1/4, 2/5, 5/8 (1)", "1/4, 3/6, 2/3, 3/4 (2)", "1/4, 2/3, 3/6, 6/12 (3)"});
        record(5, 51, 193, "What part of the illustration is purple?",
               {"1/2, 2/3, 3/4, 5/6 (1)", "1/4, 1/2, 2/3, 3/4 (2)", "3/4, 1/4, 1/2, 6/7 (3)"});
    }

    void exactRecord()
    {
        QFETCH(int, mode);
        QFETCH(int, number);
        QFETCH(int, illustrationId);
        QFETCH(QString, question);
        QFETCH(QStringList, arrangements);

        const Bank& bank = bankFor(mode);
        // bank.problem(number) must return the record that carries that number.
        const ProblemRecord& problem = bank.problem(number);
        QCOMPARE(problem.number, number);
        QCOMPARE(problem.illustrationId, illustrationId);
        QCOMPARE(QString::fromStdString(questionText(bank, problem)), question);
        QCOMPARE(shownQuestion(bank, problem), question); // no translation installed
        QStringList found;
        for (const Arrangement& arrangement : problem.arrangements)
            found << describe(arrangement);
        // All three arrangements must match, in order, both their texts and their right positions.
        QCOMPARE(found, arrangements);
    }

    // A translation finds the question and the suffix by their English texts, each on its own.
    void shownQuestionIsTranslated_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        // A plain question is one translated piece, and its brackets show it was looked up in the
        // "Bank" context.
        QTest::newRow("plain") << 1 << 1 << "<What fraction of the pie is brown?>";
        // Two bracketed pieces show that the question and the suffix, its leading blank included,
        // are looked up separately and then joined with nothing between them.
        QTest::newRow("with suffix")
            << 5 << 1
            << "<What part of the illustration is red?>< Answer should be in reduced form.>";
    }

    void shownQuestionIsTranslated()
    {
        QFETCH(int, mode);
        QFETCH(int, number);
        QFETCH(QString, shown);

        // QTEST_APPLESS_MAIN creates no application, so this slot creates its own for the
        // translator to be installed into. Both are destroyed at the end of each row.
        int argc = 1;
        // argv needs writable storage, hence the char array, and a null pointer after the last
        // argument.
        char name[] = "BankRecordsTest";
        char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const Bank& bank = bankFor(mode);
        QCOMPARE(shownQuestion(bank, bank.problem(number)), shown);
    }

    void namedAnswers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QStringList>("offeredWrong"); // each offered by some arrangement
        // Names each row after its mode and problem number; the listed wrong texts are only
        // checked for presence.
        const auto row = [](int mode, int number, const char* correct, QStringList wrong) {
            QTest::addRow("mode %d, problem %d", mode, number)
                << mode << number << QString::fromUtf8(correct) << wrong;
        };
        // Simple Recognition: the pies of pictures 147, 148 and 150, odd distractors.
        row(1, 1, "2/8", {});
        row(1, 2, "1/8", {"2/8"});
        row(1, 3, "2/8", {});
        row(1, 4, "1/8", {});
        row(1, 8, "1/8", {});
        row(1, 14, "4/10", {});
        row(1, 15, "1/10", {});
        // Problem 22 offers 11/11 and 12/12 as distractors next to the right 11/12.
        row(1, 22, "11/12", {"11/11", "12/12"});
        row(1, 24, "4/5", {"6/5"});
        row(1, 25, "1/5", {"4/3"});
        row(1, 32, "1/10", {});
        row(1, 42, "1/7", {});
        // Addition Practice: a text right in one problem is wrong in its partner.
        row(2, 1, "6/8", {"3/4"});
        row(2, 2, "3/4", {"6/8"});
        row(2, 5, "3/4", {"6/8"});
        row(2, 12, "5/8", {"10/16"});
        row(2, 33, "6/12", {});
        row(2, 34, "3/6", {});
        row(2, 35, "1/2", {});
        row(2, 44, "5/8", {"5/3"});
        // Problem 54 offers three equal texts, 6/12, 3/6 and 1/2, all wrong next to the right
        // 6/10.
        row(2, 54, "6/10", {"6/12", "3/6", "1/2"});
        // Subtraction Practice.
        row(3, 6, "2/10", {});
        row(3, 7, "1/5", {"2/10"});
        row(3, 8, "3/12", {});
        row(3, 9, "1/4", {"3/12"});
        row(3, 27, "4/8", {"2/4"});
        row(3, 28, "1/2", {"2/4"});
        row(3, 35, "1/8", {});
        row(3, 36, "1/8", {"2/8"});
        row(3, 46, "6/12", {});
        row(3, 47, "1/2", {"6/12"});
        // Reduce Fractions.
        row(4, 1, "1/4", {"2/8"});
        row(4, 2, "1/4", {});
        row(4, 3, "1/4", {});
        row(4, 4, "1/4", {});
        row(4, 10, "1/2", {"5/10", "3/6"});
        // The reduced answer 1 is right, and its unreduced form 4/4 is offered wrong.
        row(4, 19, "1", {"4/4"});
        row(4, 22, "1/8", {"2/8", "1/4"});
        row(4, 23, "1/12", {"2/24"});
        row(4, 40, "5/7", {});
        row(4, 43, "7/8", {"21/24"});
        row(4, 44, "5/7", {});
        // Estimate Fractional Values: parts of one picture add up to the whole.
        row(5, 1, "1/2", {"5/10", "3/6"});
        row(5, 2, "1/2", {"3/6", "4/8"});
        row(5, 3, "1/3", {"3/9", "25"});
        row(5, 13, "3/6", {"6/12"});
        row(5, 14, "1/6", {});
        row(5, 15, "2/6", {});
        row(5, 21, "1/4", {});
        row(5, 22, "3/4", {});
        // Problems 23 and 24 share picture 179, and their answers 1/10 and 9/10 make the whole.
        row(5, 23, "1/10", {});
        row(5, 24, "9/10", {});
        row(5, 29, "1/2", {});
        row(5, 30, "1/2", {});
    }

    void namedAnswers()
    {
        QFETCH(int, mode);
        QFETCH(int, number);
        QFETCH(QString, correct);
        QFETCH(QStringList, offeredWrong);

        const ProblemRecord& problem = bankFor(mode).problem(number);
        // The right text is read from the first arrangement.
        QCOMPARE(correctText(problem), correct);
        QStringList offered;
        for (const Arrangement& arrangement : problem.arrangements)
            for (std::string_view answer : arrangement.answers)
                offered << text(answer);
        // Only presence is checked. Other wrong texts may be offered too, and a listed text found
        // in any one arrangement is enough.
        for (const QString& wrong : offeredWrong)
            QVERIFY2(offered.contains(wrong), qPrintable(wrong));
    }

    // Mode 2, problems 33 and 34 share a picture, yet neither offers the other's answer.
    void partnersOnPicture216KeepTheirAnswersApart()
    {
        const Bank& bank = additionBank();
        // Pairs each problem with its partner's right answer: 3/6 must never appear in problem 33,
        // nor 6/12 in problem 34.
        for (const auto& [number, foreign] : {std::pair{33, "3/6"}, std::pair{34, "6/12"}})
            for (const Arrangement& arrangement : bank.problem(number).arrangements)
                for (std::string_view answer : arrangement.answers)
                    QVERIFY2(answer != foreign, qPrintable(QString::number(number)));
    }
};

QTEST_APPLESS_MAIN(BankRecordsTest)
#include "BankRecordsTest.moc"
