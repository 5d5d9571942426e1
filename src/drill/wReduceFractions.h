#pragma once

#include "drill/DrillWindow.h"

namespace tallimo {

// Reduce Fractions: a fraction in lowest terms.
class wReduceFractions : public DrillWindow {
    Q_OBJECT
public:
    wReduceFractions();
};

} // namespace tallimo
