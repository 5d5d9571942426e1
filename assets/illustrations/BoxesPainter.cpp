#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QPainter>

namespace tallimo::illustrations::painters {

using namespace drawing;

void paint(QPainter& painter, const BoxesPicture& picture)
{
    constexpr qreal height = 118, baseline = 184, yellowWidth = 176, gap = 40;
    const qreal blueWidth =
        yellowWidth * picture.blueOfYellow.numerator / picture.blueOfYellow.denominator;
    const qreal left = (kWidth - yellowWidth - gap - blueWidth) / 2;
    const QRectF yellow(left, baseline - height, yellowWidth, height);
    const QRectF blue(yellow.right() + gap, baseline - height, blueWidth, height);

    for (const auto& [box, colour, name] :
         {std::tuple{yellow, Colour::Yellow, QStringLiteral("yellow box")},
          std::tuple{blue, Colour::Blue, QStringLiteral("blue box")}}) {
        QPainterPath area;
        area.addRect(box);
        paintColoured(painter, area, colour);
        painter.setPen(QPen(kDivider, kOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        drawCentredText(painter, {box.center().x(), baseline + 26}, name, font(17));
    }
    painter.setPen(QPen(kDivider, 2.0));
    painter.drawLine(QPointF(left - 14, baseline), QPointF(blue.right() + 14, baseline));
}

} // namespace tallimo::illustrations::painters
