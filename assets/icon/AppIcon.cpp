/*
 * Defines the icon once in appIcon() and renders that same data in two ways, both in grid units:
 * as SVG text in appIconSvg and with a QPainter in paintAppIcon. Each walks the slices in order
 * and places every wedge through sliceCentre, so a pulled-out slice moves the same way in the file
 * and in the pixels. Slice angles run clockwise from twelve o'clock, and "90 - degrees" turns them
 * into Qt's angles, which run counter-clockwise from three o'clock.
 */
#include "icon/AppIcon.h"

#include "interface/ArtPalette.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTextStream>

namespace tallimo {

namespace {

// Shifts the pie centre outwards by pulledOut, along the slice's middle angle. For the orange
// slice the middle is 135 + 90 / 2 = 180 (six o'clock) and it is pulled out 3.5, which gives (32,
// 35.5). fromPolar starts at the origin, so its end point is the offset itself.
QPointF sliceCentre(const AppIcon& icon, const IconSlice& slice)
{
    const QPointF centre(icon.pieCentreX, icon.pieCentreY);
    if (slice.pulledOut == 0)
        return centre;
    const qreal middle = slice.startDegrees + slice.spanDegrees / 2;
    return centre + QLineF::fromPolar(slice.pulledOut, 90.0 - middle).p2() - QPointF();
}

// A point on the rim, by the icon's angle convention; the y axis points down.
QPointF rimPoint(QPointF centre, qreal radius, qreal degreesFromTwelve)
{
    return QLineF::fromPolar(radius, 90.0 - degreesFromTwelve).translated(centre).p2();
}

QString number(qreal value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

AppIcon appIcon()
{
    AppIcon icon;
    icon.tileColour = palette::softBand;
    icon.tileEdge = palette::blue;
    // Each slice starts where the one before it ends, and the spans add up to 360, so the wedges
    // close the circle.
    icon.slices = {
        {0, 135, palette::blue, 0},
        {135, 90, palette::orange, 3.5},
        {225, 45, palette::green, 0},
        {270, 90, palette::red, 0},
    };
    return icon;
}

QString appIconSvg(const AppIcon& icon)
{
    QString svg;
    QTextStream out(&svg);
    const qreal tile = icon.gridSize - 2 * icon.tileInset;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.gridSize << "\" height=\""
        << icon.gridSize << "\" viewBox=\"0 0 " << icon.gridSize << ' ' << icon.gridSize << "\">\n"
        << "  <rect x=\"" << number(icon.tileInset) << "\" y=\"" << number(icon.tileInset)
        << "\" width=\"" << number(tile) << "\" height=\"" << number(tile) << "\" rx=\""
        << number(icon.tileCornerRadius) << "\" fill=\"" << icon.tileColour.name() << "\" stroke=\""
        << icon.tileEdge.name() << "\" stroke-width=\"2\"/>\n";
    for (const IconSlice& slice : icon.slices) {
        const QPointF centre = sliceCentre(icon, slice);
        const QPointF from = rimPoint(centre, icon.pieRadius, slice.startDegrees);
        const QPointF to = rimPoint(centre, icon.pieRadius, slice.startDegrees + slice.spanDegrees);
        // SVG needs flag 1 to draw the longer of the two arcs, which only a span past 180 calls
        // for. The sweep flag 1 that follows goes clockwise in the y-down plane, the same way as
        // the angles.
        const int largeArc = slice.spanDegrees > 180 ? 1 : 0;
        out << "  <path d=\"M " << number(centre.x()) << ' ' << number(centre.y()) << " L "
            << number(from.x()) << ' ' << number(from.y()) << " A " << number(icon.pieRadius) << ' '
            << number(icon.pieRadius) << " 0 " << largeArc << " 1 " << number(to.x()) << ' '
            << number(to.y()) << " Z\" fill=\"" << slice.colour.name()
            << "\" stroke=\"#ffffff\" stroke-width=\"" << number(icon.seamWidth)
            << "\" stroke-linejoin=\"round\"/>\n";
    }
    out << "</svg>\n";
    return svg;
}

void paintAppIcon(QPainter& painter, const AppIcon& icon, int pixelSize)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // With 256 pixels the factor is 256 / 64 = 4, and that factor also scales the pen widths
    // below.
    painter.scale(pixelSize / icon.gridSize, pixelSize / icon.gridSize);
    const qreal tile = icon.gridSize - 2 * icon.tileInset;
    painter.setPen(QPen(icon.tileEdge, 2));
    painter.setBrush(icon.tileColour);
    painter.drawRoundedRect(QRectF(icon.tileInset, icon.tileInset, tile, tile),
                            icon.tileCornerRadius, icon.tileCornerRadius);
    painter.setPen(QPen(Qt::white, icon.seamWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const IconSlice& slice : icon.slices) {
        const QPointF centre = sliceCentre(icon, slice);
        const QRectF bounds(centre.x() - icon.pieRadius, centre.y() - icon.pieRadius,
                            2 * icon.pieRadius, 2 * icon.pieRadius);
        QPainterPath wedge(centre);
        // The path already starts at the centre, so arcTo first adds the straight edge out to the
        // rim. The negative span sweeps clockwise.
        wedge.arcTo(bounds, 90.0 - slice.startDegrees, -slice.spanDegrees);
        wedge.closeSubpath();
        painter.setBrush(slice.colour);
        painter.drawPath(wedge);
    }
    painter.restore();
}

} // namespace tallimo
