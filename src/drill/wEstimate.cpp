#include "drill/wEstimate.h"

#include "banks/PracticeModes.h"

namespace tallimo {

wEstimate::wEstimate() : DrillWindow(practiceMode(kMode)) {}

} // namespace tallimo
