#pragma once

#include "drill/DrillWindow.h"

namespace tallimo {

// Subtraction Practice: the difference of the fractions in the picture.
class wSubtraction : public DrillWindow {
    Q_OBJECT
public:
    static constexpr PracticeMode kMode = SubtractionPractice;

    wSubtraction();
};

} // namespace tallimo
