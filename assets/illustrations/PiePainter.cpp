/*
 * Draws pie pictures in two layouts: one large pie on the left with its colour key on the right,
 * or several smaller pies in equal columns, each with a key beneath it. pieCircles chooses the
 * circles. paint fills each pie's pieces, draws the cut lines and the outline, and then adds the
 * keys. paint expects pieCircles to return one circle per pie, in the same order as picture.pies.
 */
#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QPainter>

namespace tallimo::illustrations::painters {
namespace {

using namespace drawing;

void paintPie(QPainter& painter, QPointF centre, qreal radius, const Pie& pie)
{
    const int pieces = static_cast<int>(pie.pieces.size());
    // Each piece is a one-piece slice of `pieces`, filled in the colour at the same index, so the
    // list order is the order around the pie.
    for (int i = 0; i < pieces; ++i)
        paintColoured(painter, slice(centre, radius, i, 1, pieces), pie.pieces[i]);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kDivider, dividerWidthFor(pieces), Qt::SolidLine, Qt::RoundCap));
    // A single piece is the whole disc, so it needs no cut. The cuts start at twelve o'clock
    // (-90°) and step by 360/n; for 4 pieces they fall at 12, 3, 6 and 9 o'clock.
    if (pieces > 1) {
        for (int i = 0; i < pieces; ++i) {
            const qreal angle = qDegreesToRadians(-90.0 + 360.0 * i / pieces);
            painter.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    // The rim is drawn last, so it covers the outer ends of the fills and cut lines.
    painter.setPen(QPen(kDivider, kOutlineWidth));
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

std::vector<Circle> pieCircles(const PiePicture& picture)
{
    // A lone pie is centred at (120, 136) with radius 108, which leaves x 243 onward free for its
    // key.
    if (picture.pies.size() == 1)
        return {{{120, kHeight / 2}, 108}};
    // Side by side, each with its own colour key beneath it.
    std::vector<Circle> circles;
    // With two pies, each column is 171.5 wide, so the centres fall at x 85.75 and 257.25, at y 84
    // with radius 74.
    const qreal columnWidth = kWidth / picture.pies.size();
    for (std::size_t i = 0; i < picture.pies.size(); ++i)
        circles.push_back({{columnWidth * (i + 0.5), 84}, 74});
    return circles;
}

void paint(QPainter& painter, const PiePicture& picture)
{
    const std::vector<Circle> circles = pieCircles(picture);
    for (std::size_t i = 0; i < picture.pies.size(); ++i)
        paintPie(painter, circles[i].centre, circles[i].radius, picture.pies[i]);

    if (picture.pies.size() == 1) {
        drawColourKey(painter, 243, kHeight / 2, kWidth - 243 - 4, picture.pies[0].colours());
        return;
    }
    const qreal columnWidth = kWidth / picture.pies.size();
    // Each key starts 56 left of its pie's centre at y 214; with two pies it may take 147.5 of
    // width.
    for (std::size_t i = 0; i < picture.pies.size(); ++i)
        drawColourKey(painter, circles[i].centre.x() - 56, 214, columnWidth - 24,
                      picture.pies[i].colours());
}

} // namespace tallimo::illustrations::painters
