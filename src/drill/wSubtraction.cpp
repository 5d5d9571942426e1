#include "drill/wSubtraction.h"

#include "banks/PracticeModes.h"

namespace tallimo {

wSubtraction::wSubtraction() : DrillWindow(practiceMode(kMode)) {}

} // namespace tallimo
