/*
 * Draws two boxes standing side by side on one baseline. The yellow box has a fixed width and the
 * blue one is scaled to blueOfYellow of it, and the pair is centred with a name under each box.
 * boxes places the rectangles, and boxLabels derives from them where each name goes and how wide
 * it may be, so the names follow the boxes.
 */
#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace tallimo::illustrations::painters {

using namespace drawing;

namespace {
constexpr qreal kBoxHeight = 118, kBaseline = 184, kYellowWidth = 176, kGap = 40;
constexpr qreal kLargestLabel = 17;
constexpr qreal kEdgeMargin = 8; // between a name and the picture's edge

std::array<QRectF, 2> boxes(const BoxesPicture& picture)
{
    // For blueOfYellow 3/4 the blue box is 176 × 3 / 4 = 132 wide.
    const qreal blueWidth =
        kYellowWidth * picture.blueOfYellow.numerator / picture.blueOfYellow.denominator;
    const qreal left = (kWidth - kYellowWidth - kGap - blueWidth) / 2;
    const QRectF yellow(left, kBaseline - kBoxHeight, kYellowWidth, kBoxHeight);
    return {yellow, QRectF(yellow.right() + kGap, kBaseline - kBoxHeight, blueWidth, kBoxHeight)};
}

BoxLabel labelUnder(const QRectF& box, const QString& name)
{
    const qreal centre = box.center().x();
    // A name may spread into half the gap on each side of its box, but it never comes closer than
    // kEdgeMargin to the picture's left or right edge.
    const qreal room =
        std::min(box.width() + kGap, 2 * (std::min(centre, kWidth - centre) - kEdgeMargin));
    return {name, {centre, kBaseline + 26}, room};
}
} // namespace

std::array<BoxLabel, 2> boxLabels(const BoxesPicture& picture)
{
    const auto [yellow, blue] = boxes(picture);
    return {labelUnder(yellow, QCoreApplication::translate("Illustration", "yellow box")),
            labelUnder(blue, QCoreApplication::translate("Illustration", "blue box"))};
}

void paint(QPainter& painter, const BoxesPicture& picture)
{
    const auto [yellow, blue] = boxes(picture);
    const std::array<BoxLabel, 2> labels = boxLabels(picture);
    // Both names in one size, the largest at which each fits its room.
    QFont type = font(kLargestLabel);
    for (const BoxLabel& label : labels) {
        const QFont fitting = fittingFont({label.name}, label.room, kLargestLabel);
        // Keeping the smaller of the fitting sizes puts both names in one size.
        if (fitting.pixelSize() < type.pixelSize())
            type = fitting;
    }
    for (const auto& [box, colour] :
         {std::pair{yellow, Colour::Yellow}, std::pair{blue, Colour::Blue}}) {
        QPainterPath area;
        area.addRect(box);
        paintColoured(painter, area, colour);
        painter.setPen(QPen(kDivider, kOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
    }
    // The names are drawn after the boxes, so no fill covers them.
    for (const BoxLabel& label : labels)
        drawCentredText(painter, label.centre, label.name, type);
    painter.setPen(QPen(kDivider, 2.0));
    // The ground line runs 14 past the outer edges of both boxes.
    painter.drawLine(QPointF(yellow.left() - 14, kBaseline), QPointF(blue.right() + 14, kBaseline));
}

} // namespace tallimo::illustrations::painters
