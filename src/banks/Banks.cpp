#include "banks/Banks.h"

#include <QCoreApplication>
#include <cstdlib>

namespace tallimo {

const Bank& bankFor(int mode)
{
    switch (mode) {
    case SimpleRecognition:
        return simpleRecognitionBank();
    case AdditionPractice:
        return additionBank();
    case SubtractionPractice:
        return subtractionBank();
    case ReduceFractions:
        return reduceFractionsBank();
    case EstimateFractionalValues:
        return estimateBank();
    }
    // No drill window exists without a chosen mode, so this is never reached in a working program.
    std::abort();
}

std::string questionText(const Bank& bank, const ProblemRecord& problem)
{
    std::string text(problem.question);
    if (problem.hasSuffix)
        text += bank.suffix;
    return text;
}

namespace {
QString translated(std::string_view text)
{
    return QCoreApplication::translate("Bank", std::string(text).c_str());
}
} // namespace

QString shownQuestion(const Bank& bank, const ProblemRecord& problem)
{
    QString text = translated(problem.question);
    if (problem.hasSuffix)
        text += translated(bank.suffix);
    return text;
}

} // namespace tallimo
