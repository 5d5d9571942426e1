#include "illustrations/CatalogueSections.h"

namespace tallimo::illustrations {
namespace {

Illustration add(std::int32_t id, Fraction first, Fraction second, int alsoReadIn = 0)
{
    return {id, OperationPicture{Operation::Addition, first, second, alsoReadIn}};
}

} // namespace

// A picture shared by an unreduced and a reduced answer adds fractions over the unreduced
// answer's denominator (2/8 + 4/8 gives 6/8, reduced 3/4). A picture of its own may add unlike
// fractions; their common denominator is then the answer's.
std::vector<Illustration> additionIllustrations()
{
    return {
        add(194, {2, 8}, {4, 8}),
        add(195, {1, 2}, {1, 3}),
        add(196, {1, 3}, {1, 3}),
        add(197, {1, 4}, {2, 4}),
        add(198, {1, 2}, {1, 4}),
        add(199, {2, 10}, {3, 10}),
        add(200, {1, 6}, {1, 6}),
        add(201, {1, 7}, {3, 14}),
        add(202, {3, 16}, {7, 16}),
        add(203, {3, 8}, {1, 4}),
        add(204, {1, 9}, {2, 9}),
        add(205, {1, 10}, {4, 10}),
        add(206, {3, 11}, {5, 11}),
        add(207, {1, 3}, {1, 4}),
        add(208, {1, 6}, {2, 3}),
        add(209, {3, 12}, {7, 12}),
        add(210, {1, 2}, {1, 5}),
        add(211, {1, 6}, {2, 6}),
        add(212, {5, 12}, {5, 12}),
        add(213, {2, 7}, {3, 7}),
        add(214, {1, 8}, {3, 8}),
        add(215, {3, 10}, {3, 10}),
        // Read in twelfths (2/12 + 4/12 = 6/12) and in sixths (1/6 + 2/6 = 3/6) alike.
        add(216, {1, 6}, {4, 12}, 6),
        add(217, {1, 2}, {3, 8}),
        add(218, {3, 10}, {5, 10}),
        add(219, {1, 6}, {4, 6}),
        add(220, {1, 6}, {3, 6}),
        add(221, {3, 14}, {4, 14}),
        add(222, {1, 8}, {1, 2}),
        add(223, {2, 9}, {4, 9}),
        add(224, {3, 10}, {4, 10}),
        add(225, {1, 12}, {5, 12}),
        add(226, {1, 8}, {5, 8}),
        add(227, {1, 9}, {5, 9}),
        add(228, {4, 10}, {2, 10}),
        add(229, {5, 8}, {1, 4}),
        add(230, {3, 8}, {3, 8}),
        add(231, {2, 12}, {7, 12}),
    };
}

} // namespace tallimo::illustrations
