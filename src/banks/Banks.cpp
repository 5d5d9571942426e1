#include "banks/Banks.h"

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

} // namespace tallimo
