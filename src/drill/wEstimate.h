#pragma once

#include "drill/DrillWindow.h"

namespace tallimo {

// Estimate Fractional Values: the share of a picture.
class wEstimate : public DrillWindow {
    Q_OBJECT
public:
    static constexpr PracticeMode kMode = EstimateFractionalValues;

    wEstimate();
};

} // namespace tallimo
