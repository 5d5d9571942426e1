#include "drill/wGraphicalRep.h"

#include "banks/Banks.h"

namespace tallimo {

wGraphicalRep::wGraphicalRep() : DrillWindow(drillLayoutOf(SimpleRecognition)) {}

} // namespace tallimo
