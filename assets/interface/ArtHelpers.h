#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace tallimo {

// A pie cut into `parts` equal pieces, the first `filled` of them (from twelve o'clock,
// clockwise) in `fill`, the rest in a pale tint of it, with white seams.
void drawFractionPie(QPainter& painter, QPointF centre, qreal radius, int filled, int parts,
                     const QColor& fill);

// A pie wedge from `startDegrees` (clockwise from twelve o'clock) spanning `spanDegrees`.
QPainterPath pieWedge(QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees);

// A soft drop shadow of a shape, offset down and right.
void drawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset);

QColor paleTint(const QColor& colour, qreal whiteness);

} // namespace tallimo
