#include "drill/wSubtraction.h"

namespace tallimo {
namespace {
constexpr DrillDesign kDesign{
    .mode = wSubtraction::kMode,
    .windowClass = "wSubtraction",
    .windowTitle = QT_TRANSLATE_NOOP("DrillWindow", "Subtraction Practice"),
    .layout = kStandardDrillLayout,
};
} // namespace

wSubtraction::wSubtraction() : DrillWindow(kDesign) {}

} // namespace tallimo
