#pragma once

#include "drill/DrillWindow.h"

namespace tallimo {

// Reduce Fractions: a fraction in lowest terms.
class wReduceFractions : public DrillWindow {
    Q_OBJECT
public:
    static constexpr PracticeMode kMode = ReduceFractions;

    wReduceFractions();
};

} // namespace tallimo
