/*
 * Paints the alert sign as a rounded, upward-pointing triangle. It drops a soft shadow first, then
 * fills the triangle with a yellow-to-amber gradient and strokes a dark orange rim. A tapered
 * exclamation bar and a dot are painted on top.
 */
#include "ArtHelpers.h"
#include "ArtPalette.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tallimo {
namespace {

// A triangle with rounded corners, pointing up.
QPainterPath roundedTriangle(const QPointF (&corners)[3], qreal rounding)
{
    // Each corner is cut back by `rounding` along both of its edges, and the two cut points are
    // joined by a quadratic curve with the corner as its control point. Straight lines link one
    // corner's exit to the next corner's entry. This holds while rounding stays under half the
    // shortest edge; here that is 9 against the 60-long base.
    QPainterPath path;
    for (int i = 0; i < 3; ++i) {
        const QPointF corner = corners[i];
        const QPointF previous = corners[(i + 2) % 3];
        const QPointF next = corners[(i + 1) % 3];
        const QLineF toPrevious(corner, previous);
        const QLineF toNext(corner, next);
        // For the apex (34, 5) toward (64, 60), the edge is about 62.65 long, so the cut sits
        // about 0.144 of the way along it.
        const QPointF in = toPrevious.pointAt(rounding / toPrevious.length());
        const QPointF out = toNext.pointAt(rounding / toNext.length());
        if (i == 0)
            path.moveTo(in);
        else
            path.lineTo(in);
        path.quadTo(corner, out);
    }
    // Closing draws the last straight edge, from the third corner's exit back to the first
    // corner's entry point.
    path.closeSubpath();
    return path;
}

} // namespace

void paintAlertSign(QPainter& painter)
{
    // The apex sits at the top centre (x 34) and the base lies along y 60. The gradient spans the
    // same y 5 to 60, so it runs over the full height of the sign.
    const QPointF corners[3] = {{34, 5}, {64, 60}, {4, 60}};
    const QPainterPath sign = roundedTriangle(corners, 9);

    // The shadow is drawn first, so the sign covers it.
    drawSoftShadow(painter, sign, QPointF(1.2, 2.0));
    QLinearGradient glow(0, 5, 0, 60);
    glow.setColorAt(0.0, QColor(0xFF, 0xE6, 0x7A));
    glow.setColorAt(1.0, QColor(0xF8, 0xB9, 0x1C));
    painter.setPen(QPen(QColor(0xD9, 0x8A, 0x00), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(glow);
    painter.drawPath(sign);

    // The exclamation mark: a tapered bar and a dot.
    const QColor mark(0x4A, 0x34, 0x10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    QPainterPath bar;
    // The bar's top is rounded by a curve from x 30.2 to 37.8. It then narrows to x 32.4–35.6 at y
    // 42 and ends in a rounded foot; the dot below shares the centre line x 34.
    bar.moveTo(30.2, 22);
    bar.cubicTo(30.2, 18.5, 37.8, 18.5, 37.8, 22);
    bar.lineTo(35.6, 42);
    bar.cubicTo(35.4, 44.2, 32.6, 44.2, 32.4, 42);
    bar.closeSubpath();
    painter.drawPath(bar);
    painter.drawEllipse(QPointF(34, 50.5), 3.4, 3.4);
}

} // namespace tallimo
