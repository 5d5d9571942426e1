#include "drill/wGraphicalRep.h"

#include "banks/Banks.h"

namespace tallimo {

wGraphicalRep::wGraphicalRep()
    : DrillWindow({.className = QStringLiteral("wGraphicalRep"),
                   .title = QStringLiteral("Recognition Practice"),
                   .width = 589,
                   .questionLeft = 353,
                   .questionTop = 117,
                   .questionSize = 24,
                   .answersTop = 336,
                   .enterTop = 335,
                   .feedbackTop = 368,
                   .okTop = 367,
                   .dividerHomeTop = 371,
                   .bank = &simpleRecognitionBank()})
{}

} // namespace tallimo
