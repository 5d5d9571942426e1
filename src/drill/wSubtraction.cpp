#include "drill/wSubtraction.h"

#include "banks/Banks.h"

namespace tallimo {

wSubtraction::wSubtraction()
    : DrillWindow({.className = QStringLiteral("wSubtraction"),
                   .title = QStringLiteral("Subtraction Practice"),
                   .width = 594,
                   .questionLeft = 352,
                   .questionTop = 116,
                   .questionSize = 18,
                   .answersTop = 336,
                   .enterTop = 335,
                   .feedbackTop = 368,
                   .okTop = 367,
                   .dividerHomeTop = 370,
                   .bank = &subtractionBank()})
{}

} // namespace tallimo
