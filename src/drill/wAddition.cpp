#include "drill/wAddition.h"

#include "banks/Banks.h"

namespace tallimo {

wAddition::wAddition()
    : DrillWindow({.className = QStringLiteral("wAddition"),
                   .title = QStringLiteral("Addition Practice"),
                   .width = 594,
                   .questionLeft = 352,
                   .questionTop = 116,
                   .questionSize = 18,
                   .answersTop = 336,
                   .enterTop = 335,
                   .feedbackTop = 368,
                   .okTop = 367,
                   .dividerHomeTop = 370,
                   .bank = &additionBank()})
{}

} // namespace tallimo
