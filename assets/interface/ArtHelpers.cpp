/*
 * Shared drawing helpers for the interface pictures. pieWedge turns clockwise-from-twelve degrees
 * into QPainterPath arcs. drawFractionPie builds a whole pie from such wedges, shading unfilled
 * parts with paleTint. drawSoftShadow stacks translucent halos. Each painting helper saves and
 * restores the painter, so the caller's pen and brush survive.
 */
#include "ArtHelpers.h"

#include <QPainter>

namespace tallimo {

QPainterPath pieWedge(QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees)
{
    // QPainterPath measures angles counter-clockwise from three o'clock.
    const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath wedge(centre);
    // Converting to Qt's angles: start 0 becomes Qt 90 (twelve o'clock), and the negative span
    // sweeps clockwise. Start 90 with span 45 becomes Qt 0, −45, which runs from three o'clock to
    // half past four.
    wedge.arcTo(bounds, 90.0 - startDegrees, -spanDegrees);
    wedge.closeSubpath();
    return wedge;
}

QColor paleTint(const QColor& colour, qreal whiteness)
{
    const auto mix = [whiteness](int channel) {
        // A whiteness of 0 keeps the channel and 1 gives 255; 233 at 0.72 gives 233 + 22 × 0.72 =
        // 248.84, truncated to 248. The result carries no alpha from the input.
        return static_cast<int>(channel + (255 - channel) * whiteness);
    };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

void drawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // Each pass grows the shape by `grow` on every side, since the stroke is 2 × grow wide and
    // centred on the edge. Because all three halos share alpha 22, the ring near the shape is
    // covered three times and comes out darkest, while the outermost 1.6 band is covered only
    // once.
    const qreal spread[] = {1.6, 0.9, 0.3};
    for (qreal grow : spread) {
        QPainterPathStroker stroker;
        stroker.setWidth(2 * grow);
        stroker.setJoinStyle(Qt::RoundJoin);
        const QPainterPath halo = (stroker.createStroke(shape) + shape).translated(offset);
        painter.setBrush(QColor(40, 40, 80, 22));
        painter.drawPath(halo);
    }
    painter.restore();
}

void drawFractionPie(QPainter& painter, QPointF centre, qreal radius, int filled, int parts,
                     const QColor& fill)
{
    painter.save();
    // With 4 parts each wedge spans 90°; with filled 3, three wedges take `fill` and the fourth
    // takes the 0.72 pale tint. The white pen, 12% of the radius wide, draws the seams.
    const qreal span = 360.0 / parts;
    painter.setPen(QPen(Qt::white, radius * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int part = 0; part < parts; ++part) {
        painter.setBrush(part < filled ? fill : paleTint(fill, 0.72));
        painter.drawPath(pieWedge(centre, radius, part * span, span));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(fill.darker(125), radius * 0.10));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

} // namespace tallimo
