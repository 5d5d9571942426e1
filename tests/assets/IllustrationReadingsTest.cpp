// Every problem's marked answer must be the right reading of its picture: the picture is built
// from a model, and each question is answered from that model here.

#include "BankIllustrations.h"
#include "PictureReading.h"
#include "banks/Banks.h"
#include "illustrations/IllustrationCatalogue.h"

#include <QtTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace tallimo;
using namespace tallimo::illustrations;

namespace {

// Checks the problem banks against the illustration models without drawing anything. Each problem
// of modes 1 to 5 is a data row. readQuestion answers its question from the model, giving a value
// and the forms in which the picture is drawn. rightTexts then decides which answer texts count as
// right, and each arrangement's marked answer must be one of them while no other offered answer
// may be. The remaining tests check the catalogue itself: ids match the banks one to one, estimate
// parts sum to a whole, fractions to reduce are unreduced, pie colours can be found, and operation
// operands can be drawn.
constexpr std::string_view kReduceQuestion =
    "Reduce the fraction to the lowest possible equivalent.";
// Indexed by mode number. Modes start at 1, so entry 0 is an empty placeholder.
const char* const kModeNames[] = {"",       "Recognition", "Addition", "Subtraction",
                                  "Reduce", "Estimate"};

std::string marked(const Arrangement& arrangement)
{
    // correctPosition counts from 1, hence the subtraction.
    return std::string(arrangement.answers[arrangement.correctPosition - 1]);
}

// The answer texts that are right for a problem, given what its picture shows.
std::vector<std::string> rightTexts(int mode, const ProblemRecord& problem,
                                    const test::PictureReading& reading)
{
    // The suffix, or a question that asks for it, wants lowest terms.
    if (problem.hasSuffix || problem.question == kReduceQuestion)
        return {reading.value.lowestTermsText()};
    // Otherwise the answer is read as the picture is drawn: 2 of 8 pieces is "2/8", and an
    // addition's result is the sum over its common denominator.
    std::vector<std::string> texts;
    // Each form in which the picture is drawn becomes an accepted text, so an addition over sixths
    // accepts its result written in sixths.
    for (const Fraction form : reading.asDrawn)
        texts.push_back(form.text());
    // Estimates are values: the bank writes them in lowest terms unless the picture is read in
    // its parts, as in the hexagon of sixths.
    if (mode == EstimateFractionalValues)
        texts.push_back(reading.value.lowestTermsText());
    return texts;
}

// Joins the right texts with commas for a failure message.
QString listed(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list.append(QString::fromStdString(text));
    return list.join(QStringLiteral(", "));
}

// A set drops repeated ids, so comparing its size with the catalogue's size detects an id that is
// used twice.
std::set<std::int32_t> idsOfTheCatalogue()
{
    std::set<std::int32_t> ids;
    for (const Illustration& illustration : illustrationCatalogue())
        ids.insert(illustration.id);
    return ids;
}

} // namespace

class IllustrationReadingsTest : public QObject {
    Q_OBJECT

private slots:
    // Rows are named like "Addition 7 (#31)": the mode name, the problem number and the
    // illustration id.
    void everyMarkedAnswerIsTheRightReadingOfItsPicture_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("number");
        for (int mode = 1; mode <= 5; ++mode) {
            for (const ProblemRecord& problem : bankFor(mode).problems)
                QTest::addRow("%s %d (#%d)", kModeNames[mode], problem.number,
                              int(problem.illustrationId))
                    << mode << problem.number;
        }
    }

    void everyMarkedAnswerIsTheRightReadingOfItsPicture()
    {
        QFETCH(int, mode);
        QFETCH(int, number);
        const ProblemRecord& problem = bankFor(mode).problem(number);
        const Illustration* illustration = findIllustration(problem.illustrationId);
        QVERIFY2(illustration, "no picture for this id");

        const test::PictureReading reading =
            test::readQuestion(problem.question, illustration->model);
        // An empty problem string means that the question was understood. Otherwise it holds the
        // reason readQuestion gave.
        QVERIFY2(reading.problem.isEmpty(), qPrintable(reading.problem));
        const std::vector<std::string> right = rightTexts(mode, problem, reading);

        for (const Arrangement& arrangement : problem.arrangements) {
            const std::string answer = marked(arrangement);
            // First the value must match in any form, so "2/8" passes for a quarter. The check
            // against right below also requires the expected form.
            const auto value = Fraction::parse(answer);
            QVERIFY2(value, answer.c_str());
            QVERIFY2(value->hasSameValueAs(reading.value),
                     qPrintable(QStringLiteral("marked %1, the picture shows %2")
                                    .arg(QString::fromStdString(answer),
                                         QString::fromStdString(reading.value.text()))));
            QVERIFY2(std::find(right.begin(), right.end(), answer) != right.end(),
                     qPrintable(QStringLiteral("marked %1, but the picture reads %2")
                                    .arg(QString::fromStdString(answer), listed(right))));
            // Exactly one answer on offer may be right.
            for (const std::string_view offered : arrangement.answers) {
                // Compares texts, not values, so an equal value written in a form that is not
                // accepted may be offered as a wrong answer.
                if (offered != answer)
                    QVERIFY2(std::find(right.begin(), right.end(), offered) == right.end(),
                             qPrintable(
                                 QStringLiteral("%1 is offered as wrong but is right too")
                                     .arg(QString::fromUtf8(offered.data(), int(offered.size())))));
            }
        }
    }

    void everyIdTheBanksNameHasAPictureAndNoPictureIsUnused()
    {
        // Both are sets of ids, so equality means every id the banks name has a picture and every
        // picture is named.
        QCOMPARE(idsOfTheCatalogue(), test::idsTheBanksName());
        QCOMPARE(illustrationCatalogue().size(), idsOfTheCatalogue().size()); // no id twice
    }

    // Several problems reading one estimate picture ask about parts of one whole; the parts
    // they name fill it, with nothing left over for a pupil to wonder about.
    void partsAskedOfOneEstimatePictureFillIt()
    {
        std::map<std::int32_t, Fraction> sums;
        for (const ProblemRecord& problem : bankFor(EstimateFractionalValues).problems) {
            const Illustration* illustration = findIllustration(problem.illustrationId);
            QVERIFY(illustration);
            const Fraction part = test::readQuestion(problem.question, illustration->model).value;
            // The running sum starts at 0/1 for a new id. Adding a/b + c/d = (ad + cb)/bd and
            // reducing at each step keeps the numbers small: 1/3 + 1/6 = 9/18 = 1/2.
            Fraction& sum = sums.try_emplace(problem.illustrationId, Fraction{0, 1}).first->second;
            sum = Fraction{sum.numerator * part.denominator + part.numerator * sum.denominator,
                           sum.denominator * part.denominator}
                      .reduced();
        }
        for (const auto& [id, sum] : sums) {
            int askers = 0;
            for (const ProblemRecord& problem : bankFor(EstimateFractionalValues).problems)
                askers += problem.illustrationId == id;
            // Only pictures asked about by more than one problem must sum to exactly one. A
            // picture read once may show any part.
            if (askers > 1)
                QVERIFY2(sum == (Fraction{1, 1}), qPrintable(QStringLiteral("#%1").arg(id)));
        }
    }

    // For the reduce question, the picture must be a FractionPicture whose fraction is not in
    // lowest terms, and its own text must never be offered as an answer.
    void aFractionToReduceIsUnreducedAndNotAmongTheAnswers()
    {
        for (const ProblemRecord& problem : bankFor(ReduceFractions).problems) {
            if (problem.question != kReduceQuestion)
                continue;
            const auto* picture =
                std::get_if<FractionPicture>(&findIllustration(problem.illustrationId)->model);
            QVERIFY(picture);
            QVERIFY2(!picture->shown.isInLowestTerms(),
                     qPrintable(QString::number(problem.number)));
            for (const Arrangement& arrangement : problem.arrangements) {
                for (const std::string_view answer : arrangement.answers)
                    QVERIFY2(answer != picture->shown.text(),
                             qPrintable(QString::number(problem.number)));
            }
        }
    }

    // pieWith must find a pie for every colour a pie contains, because colourOfPie and pieceOfPie
    // in PictureReading fail when it finds none.
    void aPictureOfSeveralPiesShowsEachColourInOnlyOne()
    {
        for (const Illustration& illustration : illustrationCatalogue()) {
            const auto* picture = std::get_if<PiePicture>(&illustration.model);
            if (!picture)
                continue;
            for (const Pie& pie : picture->pies) {
                for (const Colour colour : pie.colours())
                    QVERIFY2(picture->pieWith(colour),
                             qPrintable(QString::number(illustration.id)));
            }
        }
    }

    // Operands and result must lie strictly between 0 and 1. When alsoReadIn is set, both operands
    // must be expressible in it and the common denominator must be a multiple of it: with 6, the
    // operands 1/2 and 1/3 become 3/6 and 2/6.
    void operandsCanBeDrawnAsTheyAreRead()
    {
        for (const Illustration& illustration : illustrationCatalogue()) {
            const auto* picture = std::get_if<OperationPicture>(&illustration.model);
            if (!picture)
                continue;
            const QByteArray id = QByteArray::number(illustration.id);
            for (const Fraction operand : {picture->first, picture->second})
                QVERIFY2(operand.numerator > 0 && operand.numerator < operand.denominator, id);
            QVERIFY2(picture->result().numerator > 0, id);
            QVERIFY2(picture->result().numerator < picture->result().denominator, id);
            if (picture->alsoReadIn > 0) {
                QVERIFY2(picture->first.expressedIn(picture->alsoReadIn), id);
                QVERIFY2(picture->second.expressedIn(picture->alsoReadIn), id);
                QVERIFY2(picture->commonDenominator() % picture->alsoReadIn == 0, id);
            }
        }
    }
};

// Nothing is rendered here, so no GUI application object is created.
QTEST_GUILESS_MAIN(IllustrationReadingsTest)
#include "IllustrationReadingsTest.moc"
