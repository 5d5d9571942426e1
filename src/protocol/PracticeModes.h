#pragma once

#include <QString>
#include <array>

namespace tallimo {

// The practice modes by number. The numbers travel in nothing, but the program, its tests and the
// teacher's tools all count the modes this way: the chooser's focus order.
enum PracticeMode : int {
    SimpleRecognition = 1,
    AdditionPractice = 2,
    SubtractionPractice = 3,
    ReduceFractions = 4,
    EstimateFractionalValues = 5,
};

// Every practice mode, in mode order.
inline constexpr std::array<PracticeMode, 5> kPracticeModes{SimpleRecognition, AdditionPractice,
                                                            SubtractionPractice, ReduceFractions,
                                                            EstimateFractionalValues};

// The order in which the chooser shows the modes from top to bottom; lists of modes in the
// teacher's tools follow it.
inline constexpr std::array<PracticeMode, 5> kPracticeModesAsShown{
    SimpleRecognition, EstimateFractionalValues, ReduceFractions, AdditionPractice,
    SubtractionPractice};

// True for a mode number 1..5.
constexpr bool isPracticeMode(int mode)
{
    return mode >= SimpleRecognition && mode <= EstimateFractionalValues;
}

// A mode's name in the user's language, as the chooser and the teacher's tools show it
// ("Estimate Fractional Values"); "Unknown mode" for any other number.
QString modeName(int mode);

// The skill level a mode's line names (Addition Practice is "Skill Level 4"); 0 for any other
// number.
int skillLevel(int mode);

} // namespace tallimo
