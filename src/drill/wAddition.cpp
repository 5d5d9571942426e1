#include "drill/wAddition.h"

#include "banks/Banks.h"

namespace tallimo {

wAddition::wAddition() : DrillWindow(drillLayoutOf(AdditionPractice)) {}

} // namespace tallimo
