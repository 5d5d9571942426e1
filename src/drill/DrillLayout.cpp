#include "drill/DrillLayout.h"

#include "banks/Banks.h"

#include <stdexcept>

namespace tallimo {

DrillLayout drillLayoutOf(int mode)
{
    // Class, title, width, question left/top/size, tops of answers, Enter, feedback, OK and the
    // bottom divider's home, bank.
    switch (mode) {
    case SimpleRecognition:
        return {"wGraphicalRep",
                "Recognition Practice",
                589,
                353,
                117,
                24,
                336,
                335,
                368,
                367,
                371,
                &simpleRecognitionBank()};
    case AdditionPractice:
        return {"wAddition", "Addition Practice", 589, 352, 116, 18, 336, 335, 368, 367,
                370,         &additionBank()};
    case SubtractionPractice:
        return {
            "wSubtraction",    "Subtraction Practice", 589, 352, 116, 18, 336, 335, 368, 367, 370,
            &subtractionBank()};
    case ReduceFractions:
        return {
            "wReduceFractions",    "Reduce Fractions", 589, 353, 117, 18, 337, 336, 369, 368, 369,
            &reduceFractionsBank()};
    case EstimateFractionalValues:
        return {"wEstimate", "Estimation Practice", 589, 352, 116, 18, 336, 335, 368, 367,
                370,         &estimateBank()};
    default:
        throw std::invalid_argument("no drill window for that practice mode");
    }
}

} // namespace tallimo
