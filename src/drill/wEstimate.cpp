#include "drill/wEstimate.h"

#include "banks/Banks.h"

namespace tallimo {

wEstimate::wEstimate()
    : DrillWindow({.className = QStringLiteral("wEstimate"),
                   .title = QStringLiteral("Estimation Practice"),
                   .width = 594,
                   .questionLeft = 352,
                   .questionTop = 116,
                   .questionSize = 18,
                   .answersTop = 336,
                   .enterTop = 335,
                   .feedbackTop = 368,
                   .okTop = 367,
                   .dividerHomeTop = 370,
                   .bank = &estimateBank()})
{}

} // namespace tallimo
