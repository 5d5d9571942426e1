#include "ArtHelpers.h"
#include "ArtPalette.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tallimo {

void paintDivider(QPainter& painter)
{
    constexpr qreal width = 585;
    constexpr qreal midY = 7.5;
    constexpr qreal capRadius = 5.0;
    constexpr qreal barHalfHeight = 2.6;

    // The strip is opaque: as the bottom cover it must hide whatever lies below it.
    painter.fillRect(QRectF(0, 0, width, 15), Qt::white);

    QLinearGradient rainbow(capRadius, 0, width - capRadius, 0);
    rainbow.setColorAt(0.0, paleTint(palette::blue, 0.25));
    rainbow.setColorAt(0.35, paleTint(palette::teal, 0.35));
    rainbow.setColorAt(0.65, paleTint(palette::green, 0.35));
    rainbow.setColorAt(1.0, paleTint(palette::blue, 0.25));
    QPainterPath bar;
    bar.addRoundedRect(
        QRectF(capRadius, midY - barHalfHeight, width - 2 * capRadius, 2 * barHalfHeight),
        barHalfHeight, barHalfHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rainbow);
    painter.drawPath(bar);

    // A faint highlight along the bar's top.
    painter.setPen(QPen(QColor(255, 255, 255, 130), 0.9));
    painter.drawLine(QPointF(capRadius + 3, midY - 1.3),
                     QPointF(width - capRadius - 3, midY - 1.3));

    // End caps: a small ringed dot at each end.
    for (qreal x : {capRadius + 1.5, width - capRadius - 1.5}) {
        painter.setPen(QPen(Qt::white, 1.2));
        painter.setBrush(palette::blue);
        painter.drawEllipse(QPointF(x, midY), capRadius, capRadius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::yellow);
        painter.drawEllipse(QPointF(x, midY), 1.9, 1.9);
    }
}

} // namespace tallimo
