#pragma once

#include <QColor>
#include <QString>
#include <vector>

class QPainter;

namespace tallimo {

// The application icon as data: a pie chart on a rounded tile, in a 64 × 64 design grid. The same
// shapes are written as SVG (the scalable icon) and painted into the PNG sizes, so the two agree.
struct IconSlice {
    qreal startDegrees; // clockwise from twelve o'clock
    qreal spanDegrees;
    QColor colour;
    qreal pulledOut; // how far the slice stands out from the centre, in grid units
};

struct AppIcon {
    qreal gridSize = 64;
    qreal tileInset = 2;
    qreal tileCornerRadius = 12;
    QColor tileColour;
    QColor tileEdge;
    qreal pieCentreX = 32;
    qreal pieCentreY = 32;
    qreal pieRadius = 23;
    qreal seamWidth = 1.6;
    std::vector<IconSlice> slices;
};

AppIcon appIcon();

QString appIconSvg(const AppIcon& icon);
void paintAppIcon(QPainter& painter, const AppIcon& icon, int pixelSize);

} // namespace tallimo
