#include "drill/wEstimate.h"

namespace tallimo {
namespace {
constexpr DrillDesign kDesign{
    .mode = wEstimate::kMode,
    .windowClass = "wEstimate",
    .windowTitle = QT_TRANSLATE_NOOP("DrillWindow", "Estimation Practice"),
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

wEstimate::wEstimate() : DrillWindow(kDesign) {}

} // namespace tallimo
