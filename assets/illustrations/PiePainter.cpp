#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QPainter>

namespace tallimo::illustrations::painters {
namespace {

using namespace drawing;

void paintPie(QPainter& painter, QPointF centre, qreal radius, const Pie& pie)
{
    const int pieces = static_cast<int>(pie.pieces.size());
    for (int i = 0; i < pieces; ++i)
        paintColoured(painter, slice(centre, radius, i, 1, pieces), pie.pieces[i]);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kDivider, dividerWidthFor(pieces), Qt::SolidLine, Qt::RoundCap));
    if (pieces > 1) {
        for (int i = 0; i < pieces; ++i) {
            const qreal angle = qDegreesToRadians(-90.0 + 360.0 * i / pieces);
            painter.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    painter.setPen(QPen(kDivider, kOutlineWidth));
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

void paint(QPainter& painter, const PiePicture& picture)
{
    if (picture.pies.size() == 1) {
        const Pie& pie = picture.pies.front();
        paintPie(painter, {120, kHeight / 2}, 108, pie);
        drawColourKey(painter, 243, kHeight / 2, kWidth - 243 - 4, pie.colours());
        return;
    }
    // Side by side, each with its own colour key beneath it.
    const qreal columnWidth = kWidth / picture.pies.size();
    for (std::size_t i = 0; i < picture.pies.size(); ++i) {
        const Pie& pie = picture.pies[i];
        const qreal middle = columnWidth * (i + 0.5);
        paintPie(painter, {middle, 84}, 74, pie);
        drawColourKey(painter, middle - 56, 214, columnWidth - 24, pie.colours());
    }
}

} // namespace tallimo::illustrations::painters
