#pragma once

#include "drill/DrillWindow.h"

namespace tallimo {

// Addition Practice: the sum of the fractions in the picture.
class wAddition : public DrillWindow {
    Q_OBJECT
public:
    static constexpr PracticeMode kMode = AdditionPractice;

    wAddition();
};

} // namespace tallimo
