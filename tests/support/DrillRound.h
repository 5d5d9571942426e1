#pragma once

#include "AppTest.h"
#include "app/mGlobals.h"
#include "drill/DrillWindow.h"
#include "drill/DrillWindows.h"

namespace tallimo::test {

// Starts a round of ten problems in `mode` as the chooser does; returns its drill window.
inline DrillWindow* startRound(int mode)
{
    mGlobals::iPracticeMode = mode;
    mGlobals::iScore = 0;
    mGlobals::iTotalQuestions = 10;
    openDrillWindow(mode);
    return openWindow<DrillWindow>();
}

} // namespace tallimo::test
