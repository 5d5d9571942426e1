/*
 * Keeps one table row per colour, tying the enum value to its English name, its fill and its
 * pattern. Every lookup is a linear search of that table, either by colour or by name.
 * patternInkOf derives the pattern's ink from the fill.
 */
#include "illustrations/Colour.h"

#include <QtGlobal>
#include <array>

namespace tallimo::illustrations {
namespace {

struct ColourLook {
    Colour colour;
    std::string_view name;
    QRgb fill;
    Pattern pattern;
};

// The names are marked with QT_TRANSLATE_NOOP so the translation tools collect them under
// "Colour"; the table itself holds the English text.
constexpr std::array kLooks{
    ColourLook{Colour::White, QT_TRANSLATE_NOOP("Colour", "white"), 0xffffff, Pattern::None},
    ColourLook{Colour::Yellow, QT_TRANSLATE_NOOP("Colour", "yellow"), 0xffd93b, Pattern::Dots},
    ColourLook{Colour::Orange, QT_TRANSLATE_NOOP("Colour", "orange"), 0xff8c1a,
               Pattern::HorizontalLines},
    ColourLook{Colour::Red, QT_TRANSLATE_NOOP("Colour", "red"), 0xe0302b, Pattern::RisingLines},
    ColourLook{Colour::Pink, QT_TRANSLATE_NOOP("Colour", "pink"), 0xf7a1c4, Pattern::Rings},
    ColourLook{Colour::Purple, QT_TRANSLATE_NOOP("Colour", "purple"), 0x8e3fbf,
               Pattern::FallingLines},
    ColourLook{Colour::Blue, QT_TRANSLATE_NOOP("Colour", "blue"), 0x1f5fd6, Pattern::VerticalLines},
    ColourLook{Colour::LightBlue, QT_TRANSLATE_NOOP("Colour", "light blue"), 0x9fdcf7,
               Pattern::Waves},
    ColourLook{Colour::Green, QT_TRANSLATE_NOOP("Colour", "green"), 0x3fa34d, Pattern::Grid},
    ColourLook{Colour::Brown, QT_TRANSLATE_NOOP("Colour", "brown"), 0x8b5a2b, Pattern::Checks},
    ColourLook{Colour::Gray, QT_TRANSLATE_NOOP("Colour", "gray"), 0xa3a3a3, Pattern::CrossHatch},
};

const ColourLook& lookOf(Colour colour)
{
    for (const ColourLook& look : kLooks) {
        if (look.colour == colour)
            return look;
    }
    // Every Colour value has a row in the table, so this first row is returned only for a value
    // outside the enum.
    return kLooks.front();
}

} // namespace

std::string_view colourName(Colour colour)
{
    return lookOf(colour).name;
}

// Matches the English name exactly, so a translated name, or one with other capitalisation, gives
// nullopt.
std::optional<Colour> colourNamed(std::string_view name)
{
    for (const ColourLook& look : kLooks) {
        if (look.name == name)
            return look.colour;
    }
    return std::nullopt;
}

QColor fillOf(Colour colour)
{
    return QColor::fromRgb(lookOf(colour).fill);
}

Pattern patternOf(Colour colour)
{
    return lookOf(colour).pattern;
}

QColor patternInkOf(Colour colour)
{
    // Light ink on dark fills and dark ink on light ones, so every pattern shows about as much,
    // also on a pale projector image.
    const QColor fill = fillOf(colour);
    // Lightness runs from 0 to 255. Below 140 the ink is the fill at 175 % brightness; otherwise
    // it is the fill darkened by the same factor and made slightly more see-through.
    if (fill.lightness() < 140) {
        QColor ink = fill.lighter(175);
        ink.setAlphaF(0.6f);
        return ink;
    }
    QColor ink = fill.darker(175);
    ink.setAlphaF(0.55f);
    return ink;
}

} // namespace tallimo::illustrations
