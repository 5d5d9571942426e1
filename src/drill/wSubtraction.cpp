#include "drill/wSubtraction.h"

namespace tallimo {
namespace {
constexpr DrillDesign kDesign{
    .mode = wSubtraction::kMode,
    .windowClass = "wSubtraction",
    .windowTitle = QT_TRANSLATE_NOOP("DrillWindow", "Subtraction Practice"),
    .layout = {.width = 589,
               .questionLeft = 352,
               .questionTop = 116,
               .questionSize = 18,
               .answersTop = 336,
               .enterTop = 335,
               .feedbackTop = 368,
               .okTop = 367,
               .dividerHomeTop = 370},
};
} // namespace

wSubtraction::wSubtraction() : DrillWindow(kDesign) {}

} // namespace tallimo
