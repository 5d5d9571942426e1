#include "illustrations/CatalogueSections.h"

namespace tallimo::illustrations {
namespace {

Illustration shown(std::int32_t id, int numerator, int denominator)
{
    return {id, FractionPicture{{numerator, denominator}}};
}

} // namespace

// Each shows a fraction that is not in lowest terms and is not among its problem's answers.
std::vector<Illustration> fractionIllustrations()
{
    return {
        shown(128, 12, 14), shown(129, 21, 24), shown(130, 5, 10),  shown(131, 9, 15),
        shown(132, 4, 12),  shown(133, 16, 18), shown(134, 18, 20), shown(135, 8, 12),
        shown(136, 15, 21), shown(138, 22, 24), shown(139, 12, 15), shown(140, 10, 14),
        shown(141, 14, 16), shown(142, 48, 50), shown(143, 10, 15), shown(144, 6, 9),
        shown(145, 6, 22),
    };
}

} // namespace tallimo::illustrations
