/*
 * Draws a FractionPicture: the fraction in large stacked type near the top, and below it a bar cut
 * into `denominator` equal parts with the leftmost `numerator` parts shaded blue.
 */
#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QPainter>

namespace tallimo::illustrations::painters {

using namespace drawing;

QRectF fractionBar()
{
    return {26, 200, kWidth - 52, 46};
}

void paint(QPainter& painter, const FractionPicture& picture)
{
    drawStackedFraction(painter, {kWidth / 2, 98}, picture.shown, 62);

    // The same fraction as a bar cut into its parts.
    const QRectF bar = fractionBar();
    const int parts = picture.shown.denominator;
    const qreal part = bar.width() / parts;
    // For 12/14 the bar is split into 14 parts and the leftmost 12 are shaded.
    const QRectF shaded(bar.left(), bar.top(), part * picture.shown.numerator, bar.height());
    painter.fillRect(bar, kPaper);
    painter.fillRect(shaded, QColor(0x3b, 0x7d, 0xdd));
    // Beyond 24 parts, as in 48/50, the dividers are thinned so they do not swamp the narrow
    // parts.
    painter.setPen(QPen(kDivider, parts > 24 ? 1.0 : 1.4));
    for (int i = 1; i < parts; ++i)
        painter.drawLine(QPointF(bar.left() + part * i, bar.top()),
                         QPointF(bar.left() + part * i, bar.bottom()));
    painter.setPen(QPen(kDivider, kOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);
}

} // namespace tallimo::illustrations::painters
