/*
 * Paints the chooser's pie chart: a shadowed disc cut into four slices that together fill eight
 * eighths of the circle. Each slice is drawn with a white outline and a radial gradient lit from
 * its upper left. The orange slice is pulled away from the centre.
 */
#include "ArtHelpers.h"
#include "ArtPalette.h"
#include "Pictures.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tallimo {

void paintChooserPieChart(QPainter& painter)
{
    const QPointF centre(43, 34.5);
    constexpr qreal radius = 28;

    struct Slice {
        qreal eighths;
        QColor colour;
        bool pulledOut;
    };
    const Slice slices[] = {
        {3, palette::blue, false},
        {2, palette::orange, true},
        {1, palette::green, false},
        {2, palette::red, false},
    };

    QPainterPath whole;
    whole.addEllipse(centre, radius, radius);
    // The shadow follows the whole disc rather than the moved slice, so it is drawn once, before
    // any wedge.
    drawSoftShadow(painter, whole, QPointF(1.5, 2.0));

    qreal start = 0;
    for (const Slice& slice : slices) {
        // One eighth is 45 degrees: the 3-eighth blue slice spans 135, and the next slice starts
        // at 135.
        const qreal span = slice.eighths * 45.0;
        QPointF sliceCentre = centre;
        if (slice.pulledOut) {
            // Move the slice out along its middle direction.
            QLineF direction = QLineF::fromPolar(4.0, 90.0 - (start + span / 2));
            // For the orange slice, start 135 and span 90 give a middle of 180, so fromPolar gets
            // -90, which puts the slice 4 pixels straight down on screen.
            sliceCentre += direction.p2();
        }
        const QPainterPath wedge = pieWedge(sliceCentre, radius, start, span);
        QRadialGradient light(sliceCentre - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
        light.setColorAt(0.0, slice.colour.lighter(130));
        light.setColorAt(1.0, slice.colour);
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(light);
        painter.drawPath(wedge);
        // Each slice begins where the previous one ended.
        start += span;
    }
}

} // namespace tallimo
