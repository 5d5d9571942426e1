#include "drill/wReduceFractions.h"

#include "banks/PracticeModes.h"

namespace tallimo {

wReduceFractions::wReduceFractions() : DrillWindow(practiceMode(kMode)) {}

} // namespace tallimo
