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
} // namespace

void showDrillWindow(int mode)
{
    showWindowOfMode<wGraphicalRep, wAddition, wSubtraction, wReduceFractions, wEstimate>(mode);
}

} // namespace tallimo
