#pragma once

#include "illustrations/Colour.h"
#include "illustrations/Fraction.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace tallimo::illustrations {

// A pie cut into equal pieces, coloured clockwise from twelve o'clock.
struct Pie {
    std::vector<Colour> pieces;

    int count(Colour colour) const;
    bool contains(Colour colour) const { return count(colour) > 0; }
    // The pie's colours in the order they first appear.
    std::vector<Colour> colours() const;
};

// One pie, or several clearly separate pies where each colour appears in only one.
struct PiePicture {
    std::vector<Pie> pies;

    // The pie that holds the colour; nullptr when none or several do.
    const Pie* pieWith(Colour colour) const;
};

// One fraction in large type, over a bar cut into its parts.
struct FractionPicture {
    Fraction shown;
};

enum class Operation { Addition, Subtraction };

// "first + second = ?" or "first − second = ?", each operand also drawn as a pie.
struct OperationPicture {
    Operation operation;
    Fraction first;
    Fraction second;
    // A second denominator both operands can also be read in. The pies are then cut into the
    // common denominator's pieces, with bold lines around this denominator's sections.
    int alsoReadIn = 0;

    int commonDenominator() const;
    // The result over the common denominator, as working the operation out gives it.
    Fraction result() const;
    // Every unreduced form the picture leads to: the result over the common denominator, and
    // over alsoReadIn where set.
    std::vector<Fraction> resultForms() const;
};

enum class TileLayout {
    Grid,      // rows of square tiles, `columns` to a row
    Stripes,   // a flag of upright stripes, left to right
    Bands,     // a flag of lying bands, top to bottom
    Hexagon,   // six triangles, clockwise from the top right
    BeachBall, // equal slices of a ball, clockwise from twelve o'clock
};

// An illustration made of equal tiles, each of one colour.
struct TiledPicture {
    TileLayout layout;
    int columns; // only for Grid
    std::vector<Colour> tiles;

    int count(Colour colour) const;
    std::vector<Colour> colours() const;
};

// A blue box beside a yellow one, the same height; the blue box's width is this part of the
// yellow box's width.
struct BoxesPicture {
    Fraction blueOfYellow;
};

// A circle with a slice cut out, its place marked by a dashed outline.
struct CutCirclePicture {
    Fraction removed;
};

// A ball with a wedge cut away.
struct CutSpherePicture {
    Fraction missing;
};

// A battery of equal cells, the charged ones filled from the left.
struct BatteryPicture {
    int cells;
    int charged;
};

using IllustrationModel =
    std::variant<PiePicture, FractionPicture, OperationPicture, TiledPicture, BoxesPicture,
                 CutCirclePicture, CutSpherePicture, BatteryPicture>;

struct Illustration {
    std::int32_t id;
    IllustrationModel model;
};

} // namespace tallimo::illustrations
