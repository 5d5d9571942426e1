/*
 * Lists the subtraction illustrations. Each one pairs an id with an OperationPicture that takes
 * the second fraction, written as {numerator, denominator}, away from the first.
 */
#include "illustrations/CatalogueSections.h"

namespace tallimo::illustrations {
namespace {

Illustration subtract(std::int32_t id, Fraction first, Fraction second)
{
    return {id, OperationPicture{Operation::Subtraction, first, second}};
}

} // namespace

// Chosen as the additions are: shared pictures subtract over the unreduced answer's denominator.
std::vector<Illustration> subtractionIllustrations()
{
    // There are 36 entries with ids 232 to 267 and no gaps. In every entry the first operand is
    // the larger, so each answer is positive. Fractions such as 8/12 and 3/6 stay unreduced as
    // given.
    return {
        subtract(232, {3, 4}, {1, 2}),    subtract(233, {5, 8}, {1, 4}),
        subtract(234, {1, 4}, {1, 8}),    subtract(235, {1, 4}, {1, 16}),
        subtract(236, {3, 5}, {2, 5}),    subtract(237, {7, 10}, {5, 10}),
        subtract(238, {8, 12}, {5, 12}),  subtract(239, {1, 2}, {3, 8}),
        subtract(240, {1, 2}, {1, 4}),    subtract(241, {7, 8}, {1, 4}),
        subtract(242, {3, 4}, {1, 6}),    subtract(243, {4, 5}, {2, 5}),
        subtract(244, {5, 6}, {3, 6}),    subtract(245, {6, 7}, {4, 7}),
        subtract(246, {3, 5}, {1, 5}),    subtract(247, {7, 9}, {4, 9}),
        subtract(248, {5, 6}, {2, 6}),    subtract(249, {5, 6}, {1, 6}),
        subtract(250, {2, 3}, {2, 9}),    subtract(251, {1, 2}, {1, 5}),
        subtract(252, {7, 8}, {3, 8}),    subtract(253, {8, 9}, {5, 9}),
        subtract(254, {9, 10}, {4, 10}),  subtract(255, {3, 4}, {1, 8}),
        subtract(256, {7, 8}, {2, 8}),    subtract(257, {3, 8}, {2, 8}),
        subtract(258, {9, 11}, {4, 11}),  subtract(259, {8, 9}, {2, 9}),
        subtract(260, {5, 9}, {2, 9}),    subtract(261, {8, 10}, {3, 10}),
        subtract(262, {6, 10}, {1, 10}),  subtract(263, {11, 12}, {5, 12}),
        subtract(264, {10, 12}, {1, 12}), subtract(265, {12, 15}, {7, 15}),
        subtract(266, {11, 12}, {2, 12}), subtract(267, {14, 15}, {4, 15}),
    };
}

} // namespace tallimo::illustrations
