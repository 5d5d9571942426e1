#pragma once

#include "drill/DrillWindow.h"

namespace tallimo {

// Simple Recognition: reading a fraction off a pie.
class wGraphicalRep : public DrillWindow {
    Q_OBJECT
public:
    static constexpr PracticeMode kMode = SimpleRecognition;

    wGraphicalRep();
};

} // namespace tallimo
