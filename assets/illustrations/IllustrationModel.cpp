/*
 * Holds the behaviour of the picture models. Pies and tiled pictures count colours and list their
 * distinct colours through the shared `distinctInOrder`. Operation pictures derive a common
 * denominator, the result over it, and the other unreduced forms a reader may reach.
 */
#include "illustrations/IllustrationModel.h"

#include <algorithm>

namespace tallimo::illustrations {
namespace {

std::vector<Colour> distinctInOrder(const std::vector<Colour>& all)
{
    std::vector<Colour> distinct;
    for (const Colour colour : all) {
        // A linear search keeps colours in first-appearance order, which a set would lose.
        if (std::find(distinct.begin(), distinct.end(), colour) == distinct.end())
            distinct.push_back(colour);
    }
    return distinct;
}

} // namespace

int Pie::count(Colour colour) const
{
    return static_cast<int>(std::count(pieces.begin(), pieces.end(), colour));
}

std::vector<Colour> Pie::colours() const
{
    return distinctInOrder(pieces);
}

const Pie* PiePicture::pieWith(Colour colour) const
{
    const Pie* found = nullptr;
    for (const Pie& pie : pies) {
        if (!pie.contains(colour))
            continue;
        // A second pie holding the colour makes the answer ambiguous, which is reported the same
        // way as absence.
        if (found)
            return nullptr;
        found = &pie;
    }
    return found;
}

int OperationPicture::commonDenominator() const
{
    return leastCommonMultiple(first.denominator, second.denominator);
}

Fraction OperationPicture::result() const
{
    const int denominator = commonDenominator();
    // Worked example: 1/2 + 1/3 becomes 3/6 + 2/6, giving 5/6. Both lookups have a value because
    // the common denominator is a multiple of each denominator.
    const int a = first.expressedIn(denominator)->numerator;
    const int b = second.expressedIn(denominator)->numerator;
    return {operation == Operation::Addition ? a + b : a - b, denominator};
}

std::vector<Fraction> OperationPicture::resultForms() const
{
    std::vector<Fraction> forms{result()};
    if (alsoReadIn > 0) {
        // The extra form is added only when the result divides evenly. 5/6 in 12 adds 10/12, while
        // 5/6 in 3 adds nothing.
        if (const auto other = result().expressedIn(alsoReadIn))
            forms.push_back(*other);
    }
    return forms;
}

int TiledPicture::count(Colour colour) const
{
    return static_cast<int>(std::count(tiles.begin(), tiles.end(), colour));
}

std::vector<Colour> TiledPicture::colours() const
{
    return distinctInOrder(tiles);
}

} // namespace tallimo::illustrations
