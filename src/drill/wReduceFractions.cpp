#include "drill/wReduceFractions.h"

namespace tallimo {
namespace {
constexpr DrillDesign kDesign{
    .mode = wReduceFractions::kMode,
    .windowClass = "wReduceFractions",
    .windowTitle = QT_TRANSLATE_NOOP("DrillWindow", "Reduce Fractions"),
    .layout = {.width = 589,
               .questionLeft = 353,
               .questionTop = 117,
               .questionSize = 18,
               .answersTop = 337,
               .enterTop = 336,
               .feedbackTop = 369,
               .okTop = 368,
               .dividerHomeTop = 369},
};
} // namespace

wReduceFractions::wReduceFractions() : DrillWindow(kDesign) {}

} // namespace tallimo
