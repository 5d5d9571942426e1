/*
 * Turns each picture model into English sentences for a screen reader. `describeIllustration` uses
 * std::visit to reach the `describe` overload for the active alternative. Each overload builds its
 * sentence from shared phrase helpers: numbers in words, fractions in words, and colour counts.
 * Colours are listed once each, in the order the model's `colours()` returns them, with counts
 * from the model's own `count()`.
 */
#include "illustrations/IllustrationDescription.h"

#include <array>
#include <string_view>

namespace tallimo::illustrations {
namespace {

// With a single generic lambda, overload resolution picks the matching `describe` at compile time.
// A new model alternative without a `describe` overload therefore fails to compile.
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};

std::string capitalised(std::string text)
{
    // Capitalisation is ASCII-only, turning "two" into "Two" at the start of a sentence.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// "two brown, two green, one red", colours in the order they first appear.
template <class Counted>
std::string colourCounts(const Counted& picture, const std::vector<Colour>& colours)
{
    // This accepts any type with `count(Colour)`, which here means Pie and TiledPicture.
    std::string text;
    for (const Colour colour : colours) {
        if (!text.empty())
            text += ", ";
        text += numberInWords(picture.count(colour)) + ' ' + std::string(colourName(colour));
    }
    return text;
}

std::string colourList(const std::vector<Colour>& colours)
{
    std::string text;
    for (const Colour colour : colours) {
        if (!text.empty())
            text += ", ";
        text += colourName(colour);
    }
    return text;
}

// "one quarter", "three eighths", "two thirds"; "5/13" where no word fits.
std::string fractionInWords(Fraction fraction)
{
    // The array is indexed by denominator. Slots 0 and 1 are blank because such denominators fall
    // back to digits below.
    static constexpr std::array<std::string_view, 13> kParts = {
        "",        "",       "half",  "third", "quarter",  "fifth",  "sixth",
        "seventh", "eighth", "ninth", "tenth", "eleventh", "twelfth"};
    const int d = fraction.denominator;
    // Digits are used where no word fits: 5/13 and 0/4 both come back as written.
    if (d < 2 || d >= static_cast<int>(kParts.size()) || fraction.numerator < 1)
        return fraction.text();
    std::string part(kParts[static_cast<std::size_t>(d)]);
    if (fraction.numerator > 1)
        part = d == 2 ? "halves" : part + 's';
    return numberInWords(fraction.numerator) + ' ' + part;
}

std::string piePieces(const Pie& pie)
{
    return "in " + numberInWords(static_cast<int>(pie.pieces.size())) +
           " equal pieces: " + colourCounts(pie, pie.colours());
}

std::string describe(const PiePicture& picture)
{
    if (picture.pies.size() == 1)
        return "A pie " + piePieces(picture.pies.front()) + '.';
    // Two pies are "left" and "right", because the last pie always takes the last place name.
    // Three pies add "middle". Four or more are each called "next".
    static constexpr std::array<std::string_view, 3> kPlaces = {"left", "middle", "right"};
    std::string text =
        capitalised(numberInWords(static_cast<int>(picture.pies.size()))) + " separate pies.";
    for (std::size_t i = 0; i < picture.pies.size(); ++i) {
        const bool named = picture.pies.size() <= kPlaces.size();
        const std::string_view place = !named                         ? "next"
                                       : i + 1 == picture.pies.size() ? kPlaces.back()
                                                                      : kPlaces[i];
        text += " The " + std::string(place) + " pie " + piePieces(picture.pies[i]) + '.';
    }
    return text;
}

std::string describe(const FractionPicture& picture)
{
    const Fraction shown = picture.shown;
    return "The fraction " + shown.text() + " in large type, over a bar of " +
           numberInWords(shown.denominator) + " equal parts with " +
           numberInWords(shown.numerator) + " of them shaded blue.";
}

std::string operandPie(const OperationPicture& picture, Fraction operand, const char* shade)
{
    // Worked example: for 1/2 + 1/3 read in 2, the pies are cut in lcm 6 and the first operand
    // shades 3 pieces. `expressedIn` has a value here because the common denominator is a multiple
    // of each operand's denominator.
    const int slices = picture.alsoReadIn > 0 ? picture.commonDenominator() : operand.denominator;
    const int shaded = operand.expressedIn(slices)->numerator;
    std::string text = "a pie in " + numberInWords(slices) + " equal pieces";
    // With bold parts as well, "of them" could count the parts: name the pieces counted.
    if (picture.alsoReadIn > 0 && picture.alsoReadIn != slices)
        return text + ", outlined in bold as " + numberInWords(picture.alsoReadIn) +
               " parts, with " + numberInWords(shaded) + " of the " + numberInWords(slices) +
               " pieces shaded " + shade;
    return text + ", " + numberInWords(shaded) + " of them shaded " + shade;
}

std::string describe(const OperationPicture& picture)
{
    const bool adding = picture.operation == Operation::Addition;
    return (adding ? "The sum " : "The difference ") + picture.first.text() +
           (adding ? " plus " : " minus ") + picture.second.text() +
           " equals what? Under each fraction, " + operandPie(picture, picture.first, "blue") +
           "; and " + operandPie(picture, picture.second, "orange") + '.';
}

std::string describe(const TiledPicture& picture)
{
    const int tiles = static_cast<int>(picture.tiles.size());
    const std::string counts = colourCounts(picture, picture.colours());
    switch (picture.layout) {
    case TileLayout::Grid: {
        // A zero or negative column count is read as a single row. Rows round up, so 8 tiles at 4
        // per row make 2 rows.
        const int columns = picture.columns > 0 ? picture.columns : tiles;
        const int rows = (tiles + columns - 1) / columns;
        return "A grid of " + numberInWords(tiles) + " equal squares in " + numberInWords(rows) +
               " rows of " + numberInWords(columns) + ": " + counts + '.';
    }
    case TileLayout::Stripes:
        return "A flag of " + numberInWords(tiles) + " equal upright stripes, left to right " +
               colourList(picture.tiles) + "; that is " + counts + '.';
    case TileLayout::Bands:
        return "A flag of " + numberInWords(tiles) + " equal lying bands, top to bottom " +
               colourList(picture.tiles) + "; that is " + counts + '.';
    case TileLayout::Hexagon:
        return "A hexagon of " + numberInWords(tiles) + " equal triangles: " + counts + '.';
    case TileLayout::BeachBall:
        return "A beach ball of " + numberInWords(tiles) + " equal slices: " + counts + '.';
    }
    // This is reached only for a value outside the listed layouts, and gives an empty description.
    return {};
}

std::string describe(const BoxesPicture& picture)
{
    return "A blue box beside a yellow box of the same height. The blue box is " +
           fractionInWords(picture.blueOfYellow) + " as wide as the yellow box.";
}

std::string describe(const CutCirclePicture& picture)
{
    return "A circle with " + fractionInWords(picture.removed) +
           " cut out; a dashed outline marks the missing piece.";
}

std::string describe(const CutSpherePicture& picture)
{
    return "A ball with " + fractionInWords(picture.missing) + " cut away.";
}

std::string describe(const BatteryPicture& picture)
{
    // No charged cells reads "none charged" rather than "zero of them".
    const std::string charged =
        picture.charged == 0 ? "none" : numberInWords(picture.charged) + " of them";
    return "A battery of " + numberInWords(picture.cells) + " equal cells, " + charged +
           " charged.";
}

} // namespace

std::string numberInWords(int number)
{
    static constexpr std::array<std::string_view, 20> kSmall = {
        "zero",     "one",     "two",     "three",     "four",     "five",    "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static constexpr std::array<std::string_view, 10> kTens = {
        "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    // Values outside 0 to 99 come back as digits. 48 gives "forty-eight" and 40 gives just
    // "forty".
    if (number < 0 || number > 99)
        return std::to_string(number);
    if (number < 20)
        return std::string(kSmall[static_cast<std::size_t>(number)]);
    std::string text(kTens[static_cast<std::size_t>(number / 10)]);
    if (number % 10 != 0)
        text += '-' + std::string(kSmall[static_cast<std::size_t>(number % 10)]);
    return text;
}

std::string describeIllustration(const IllustrationModel& model)
{
    return std::visit(Overloaded{[](const auto& picture) { return describe(picture); }}, model);
}

} // namespace tallimo::illustrations
