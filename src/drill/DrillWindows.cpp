#include "drill/DrillWindows.h"

#include "app/SingleInstance.h"
#include "drill/wAddition.h"
#include "drill/wEstimate.h"
#include "drill/wGraphicalRep.h"
#include "drill/wReduceFractions.h"
#include "drill/wSubtraction.h"

namespace tallimo {

void showDrillWindow(int mode)
{
    switch (mode) {
    case 1:
        SingleInstance<wGraphicalRep>::show();
        break;
    case 2:
        SingleInstance<wAddition>::show();
        break;
    case 3:
        SingleInstance<wSubtraction>::show();
        break;
    case 4:
        SingleInstance<wReduceFractions>::show();
        break;
    case 5:
        SingleInstance<wEstimate>::show();
        break;
    default:
        break;
    }
}

} // namespace tallimo
