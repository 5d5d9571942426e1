#pragma once

#include "app/mGlobals.h"
#include "drill/DrillWindow.h"
#include "drill/DrillWindows.h"

#include <QApplication>
#include <QWidget>

namespace tallimo::test {

// The drill window that is open, or null.
inline DrillWindow* openDrillWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* drill = qobject_cast<DrillWindow*>(window); drill && !drill->isClosed())
            return drill;
    return nullptr;
}

// Starts a round of ten problems in `mode` as the chooser does; returns its drill window.
inline DrillWindow* startRound(int mode)
{
    mGlobals::iPracticeMode = mode;
    mGlobals::iScore = 0;
    mGlobals::iTotalQuestions = 10;
    showDrillWindow(mode);
    return openDrillWindow();
}

} // namespace tallimo::test
