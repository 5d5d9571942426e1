#pragma once

#include "banks/ProblemRecord.h"

#include <string>
#include <string_view>

namespace tallimo {

// Practice modes as the chooser numbers them.
enum PracticeMode : int {
    SimpleRecognition = 1,
    AdditionPractice = 2,
    SubtractionPractice = 3,
    ReduceFractions = 4,
    EstimateFractionalValues = 5,
};

// Question suffixes; each begins with the blank that separates it from the question.
inline constexpr std::string_view kReducedFormSuffix = " Answer should be in reduced form.";
inline constexpr std::string_view kLowestEquivalentSuffix =
    " Reduce answer to the lowest possible equivalent fraction.";

const Bank& simpleRecognitionBank();
const Bank& additionBank();
const Bank& subtractionBank();
const Bank& reduceFractionsBank();
const Bank& estimateBank();

// The bank of a practice mode 1..5; any other mode is a programming error.
const Bank& bankFor(int mode);

// The question exactly as shown: the problem's text, with the bank's suffix where marked.
std::string questionText(const Bank& bank, const ProblemRecord& problem);

} // namespace tallimo
