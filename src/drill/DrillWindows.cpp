#include "drill/DrillWindows.h"

#include "app/SingleInstance.h"
#include "drill/wAddition.h"
#include "drill/wEstimate.h"
#include "drill/wGraphicalRep.h"
#include "drill/wReduceFractions.h"
#include "drill/wSubtraction.h"

namespace tallimo {
namespace {
// Shows the window among `Windows` whose practice mode is `mode`; false when none is.
template <class... Windows> bool showWindowOfMode(int mode)
{
    return ((Windows::kMode == mode && SingleInstance<Windows>::show()) || ...);
}

template <class... Windows> DrillWindow* newWindowOfMode(int mode)
{
    DrillWindow* window = nullptr;
    ((Windows::kMode == mode && (window = new Windows)) || ...);
    return window;
}
} // namespace

void openDrillWindow(int mode)
{
    showWindowOfMode<wGraphicalRep, wAddition, wSubtraction, wReduceFractions, wEstimate>(mode);
}

DrillWindow* newDrillWindow(int mode)
{
    return newWindowOfMode<wGraphicalRep, wAddition, wSubtraction, wReduceFractions, wEstimate>(
        mode);
}

} // namespace tallimo
