#include "ArtHelpers.h"
#include "ArtPalette.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tallimo {

void paintMakerLogo(QPainter& painter)
{
    // The maker's name picture covers x 132 onwards in the About window: stay left of it.
    const QPointF centre(68, 68);
    constexpr qreal radius = 46;

    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    drawSoftShadow(painter, disc, QPointF(2.0, 3.0));

    // The lower half: the whole, in blue.
    QRadialGradient blueLight(centre + QPointF(-14, 10), radius * 1.4);
    blueLight.setColorAt(0.0, palette::blue.lighter(120));
    blueLight.setColorAt(1.0, palette::blue.darker(115));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blueLight);
    painter.drawPath(pieWedge(centre, radius, 90, 180));

    // The upper half: the part, in orange.
    QRadialGradient orangeLight(centre + QPointF(-14, -22), radius * 1.3);
    orangeLight.setColorAt(0.0, palette::yellow);
    orangeLight.setColorAt(1.0, palette::orange.darker(108));
    painter.setBrush(orangeLight);
    painter.drawPath(pieWedge(centre, radius, -90, 180));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3.0));
    painter.drawEllipse(centre, radius - 5, radius - 5);

    // The fraction bar, wider than the circle.
    const QRectF bar(centre.x() - radius - 12, centre.y() - 6, 2 * radius + 24, 12);
    QPainterPath barPath;
    barPath.addRoundedRect(bar, 6, 6);
    drawSoftShadow(painter, barPath, QPointF(1.0, 1.6));
    QLinearGradient barShade(0, bar.top(), 0, bar.bottom());
    barShade.setColorAt(0.0, palette::ink.lighter(160));
    barShade.setColorAt(1.0, palette::ink);
    painter.setPen(QPen(Qt::white, 2.0));
    painter.setBrush(barShade);
    painter.drawPath(barPath);
}

} // namespace tallimo
