#include "drill/wReduceFractions.h"

#include "banks/Banks.h"

namespace tallimo {

wReduceFractions::wReduceFractions() : DrillWindow(drillLayoutOf(ReduceFractions)) {}

} // namespace tallimo
