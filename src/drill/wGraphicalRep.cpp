#include "drill/wGraphicalRep.h"

#include "banks/PracticeModes.h"

namespace tallimo {

wGraphicalRep::wGraphicalRep() : DrillWindow(practiceMode(kMode)) {}

} // namespace tallimo
