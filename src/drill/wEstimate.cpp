#include "drill/wEstimate.h"

#include "banks/Banks.h"

namespace tallimo {

wEstimate::wEstimate() : DrillWindow(drillLayoutOf(EstimateFractionalValues)) {}

} // namespace tallimo
