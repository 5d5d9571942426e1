#include "drill/wGraphicalRep.h"

namespace tallimo {
namespace {
constexpr DrillDesign kDesign{
    .mode = wGraphicalRep::kMode,
    .windowClass = "wGraphicalRep",
    .windowTitle = QT_TRANSLATE_NOOP("DrillWindow", "Recognition Practice"),
    .layout = {.width = 589,
               .questionLeft = 353,
               .questionTop = 117,
               .questionSize = 24,
               .answersTop = 336,
               .enterTop = 335,
               .feedbackTop = 368,
               .okTop = 367,
               .dividerHomeTop = 371},
};
} // namespace

wGraphicalRep::wGraphicalRep() : DrillWindow(kDesign) {}

} // namespace tallimo
