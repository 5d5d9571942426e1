#include "drill/wAddition.h"

namespace tallimo {
namespace {
constexpr DrillDesign kDesign{
    .mode = wAddition::kMode,
    .windowClass = "wAddition",
    .windowTitle = QT_TRANSLATE_NOOP("DrillWindow", "Addition Practice"),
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

wAddition::wAddition() : DrillWindow(kDesign) {}

} // namespace tallimo
