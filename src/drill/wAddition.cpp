#include "drill/wAddition.h"

namespace tallimo {
namespace {
constexpr DrillDesign kDesign{
    .mode = wAddition::kMode,
    .windowClass = "wAddition",
    .windowTitle = QT_TRANSLATE_NOOP("DrillWindow", "Addition Practice"),
    .layout = kStandardDrillLayout,
};
} // namespace

wAddition::wAddition() : DrillWindow(kDesign) {}

} // namespace tallimo
