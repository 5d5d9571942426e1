#include "drill/wSubtraction.h"

#include "banks/Banks.h"

namespace tallimo {

wSubtraction::wSubtraction() : DrillWindow(drillLayoutOf(SubtractionPractice)) {}

} // namespace tallimo
