#pragma once

#include "illustrations/Colour.h"
#include "illustrations/Fraction.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <vector>

class QPainter;

// What every illustration shares: the type, the ink, the outlines and the colour key.
namespace tallimo::illustrations::drawing {

inline const QColor kInk{0x22, 0x22, 0x22};
inline const QColor kDivider{0x33, 0x33, 0x33};
inline const QColor kPaper{Qt::white};
// Where a cut-out part of a shape was.
inline const QColor kGap{0xf2, 0xf2, 0xf2};
inline constexpr qreal kOutlineWidth = 2.4;
inline constexpr qreal kDividerWidth = 1.8;

// DejaVu Sans at a size in pixels of the illustration's 343 × 272 plane.
QFont font(qreal pixelSize, bool bold = false);
// The font of the largest size from `largest` pixels down to kSmallestWords, in half pixels, at
// which every one of `texts` is at most `room` wide; at kSmallestWords when none is. Words in a
// picture shrink this way to fit, in every language.
inline constexpr qreal kSmallestWords = 11.0;
QFont fittingFont(const QStringList& texts, qreal room, qreal largest);

// Fills an area in a named colour with that colour's faint pattern on top.
void paintColoured(QPainter& painter, const QPainterPath& area, Colour colour);

// Many pieces crowd together at the centre of a pie; thinner lines keep it readable.
qreal dividerWidthFor(int pieces);

// A slice of a circle, clockwise from twelve o'clock by whole slices of `slices`.
QPainterPath slice(QPointF centre, qreal radius, int first, int count, int slices);

// A fraction written the school way: numerator over a bar over denominator. Returns its width.
qreal drawStackedFraction(QPainter& painter, QPointF centre, Fraction fraction, qreal pixelSize);
void drawCentredText(QPainter& painter, QPointF centre, const QString& text, const QFont& font);

// A column of colour swatches with their names, centred on `centre` vertically and starting at
// `left`; the type shrinks until the names fit in `width`. A name that does not fit even in the
// smallest type is split over two lines where its translation holds a soft hyphen (U+00AD).
void drawColourKey(QPainter& painter, qreal left, qreal centreY, qreal width,
                   const std::vector<Colour>& colours);

} // namespace tallimo::illustrations::drawing
