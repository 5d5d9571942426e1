#include "drill/wReduceFractions.h"

#include "banks/Banks.h"

namespace tallimo {

wReduceFractions::wReduceFractions()
    : DrillWindow({.className = QStringLiteral("wReduceFractions"),
                   .title = QStringLiteral("Reduce Fractions"),
                   .width = 594,
                   .questionLeft = 353,
                   .questionTop = 117,
                   .questionSize = 18,
                   .answersTop = 337,
                   .enterTop = 336,
                   .feedbackTop = 369,
                   .okTop = 368,
                   .dividerHomeTop = 369,
                   .bank = &reduceFractionsBank()})
{}

} // namespace tallimo
