#include "drill/wEstimate.h"

namespace tallimo {
namespace {
constexpr DrillDesign kDesign{
    .mode = wEstimate::kMode,
    .windowClass = "wEstimate",
    .windowTitle = QT_TRANSLATE_NOOP("DrillWindow", "Estimation Practice"),
    .layout = kStandardDrillLayout,
};
} // namespace

wEstimate::wEstimate() : DrillWindow(kDesign) {}

} // namespace tallimo
