#pragma once

#include <QColor>
#include <optional>
#include <string_view>

namespace tallimo::illustrations {

// The colours the questions name. Each has its own fill and its own faint pattern, so that
// pupils who do not tell some of the colours apart can still match a piece to its name.
enum class Colour { White, Yellow, Orange, Red, Pink, Purple, Blue, LightBlue, Green, Brown, Gray };

enum class Pattern {
    None,
    Dots,
    Rings,
    Waves,
    RisingLines,
    FallingLines,
    VerticalLines,
    HorizontalLines,
    Grid,
    CrossHatch,
    Checks
};

// The colour's name as the English questions write it ("light blue"); the catalogues translate it
// under the context "Colour".
std::string_view colourName(Colour colour);
std::optional<Colour> colourNamed(std::string_view name);

QColor fillOf(Colour colour);
Pattern patternOf(Colour colour);
QColor patternInkOf(Colour colour);

} // namespace tallimo::illustrations
