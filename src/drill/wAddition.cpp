#include "drill/wAddition.h"

#include "banks/PracticeModes.h"

namespace tallimo {

wAddition::wAddition() : DrillWindow(practiceMode(kMode)) {}

} // namespace tallimo
