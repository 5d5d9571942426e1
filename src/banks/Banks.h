#pragma once

#include "banks/ProblemRecord.h"
#include "protocol/PracticeModes.h"

#include <QString>
#include <QtGlobal>
#include <string>
#include <string_view>

namespace tallimo {

// Question suffixes; each begins with the blank that separates it from the question.
inline constexpr std::string_view kReducedFormSuffix =
    QT_TRANSLATE_NOOP("Bank", " Answer should be in reduced form.");
inline constexpr std::string_view kLowestEquivalentSuffix =
    QT_TRANSLATE_NOOP("Bank", " Reduce answer to the lowest possible equivalent fraction.");

const Bank& simpleRecognitionBank();
const Bank& additionBank();
const Bank& subtractionBank();
const Bank& reduceFractionsBank();
const Bank& estimateBank();

// The bank of a practice mode 1..5; any other mode is a programming error.
const Bank& bankFor(int mode);

// The question exactly as shown: the problem's text, with the bank's suffix where marked.
std::string questionText(const Bank& bank, const ProblemRecord& problem);
// The same in the user's language: the question and the suffix are translated each on its own.
QString shownQuestion(const Bank& bank, const ProblemRecord& problem);

} // namespace tallimo
