/*
 * Paints a circle or a shaded ball with one part missing, both on the same circle from
 * cutShapeCircle. The missing part starts at twelve o'clock and runs clockwise. It is drawn first,
 * as a grey area with a dashed outline, and the remainder is then painted over it with a solid
 * outline, so shared edges show solid. The ball also gets the flat faces that the cut exposes.
 */
#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QPainter>
#include <QRadialGradient>

namespace tallimo::illustrations::painters {
namespace {

using namespace drawing;

const QColor kMissingOutline(0x55, 0x55, 0x55);

qreal degreesOf(Fraction part)
{
    // For a quarter this gives 360 × 1 / 4 = 90.
    return 360.0 * part.numerator / part.denominator;
}

// The circle without the part cut out, which is the first part clockwise from twelve o'clock.
QPainterPath remainderOf(QPointF centre, qreal radius, Fraction cut)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath rest(centre);
    // Starts where the cut ends and sweeps clockwise the rest of the way round, back to twelve.
    // For a cut of 90 it starts at three o'clock and sweeps 270.
    rest.arcTo(box, 90.0 - degreesOf(cut), -(360.0 - degreesOf(cut)));
    rest.closeSubpath();
    return rest;
}

void outlineMissingPart(QPainter& painter, QPointF centre, qreal radius, Fraction cut)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath missing(centre);
    missing.arcTo(box, 90.0, -degreesOf(cut));
    missing.closeSubpath();
    QPen dashed(kMissingOutline, 2.0, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin);
    dashed.setDashPattern({4.0, 3.0});
    painter.setPen(dashed);
    painter.setBrush(kGap);
    painter.drawPath(missing);
}

} // namespace

Circle cutShapeCircle()
{
    return {{kWidth / 2, kHeight / 2}, 112};
}

void paint(QPainter& painter, const CutCirclePicture& picture)
{
    const auto [centre, radius] = cutShapeCircle();
    outlineMissingPart(painter, centre, radius, picture.removed);
    const QPainterPath rest = remainderOf(centre, radius, picture.removed);
    painter.fillPath(rest, QColor(0x2b, 0xae, 0x9f));
    painter.setPen(QPen(kDivider, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rest);
}

void paint(QPainter& painter, const CutSpherePicture& picture)
{
    const auto [centre, radius] = cutShapeCircle();
    outlineMissingPart(painter, centre, radius, picture.missing);

    // The gradient's centre sits up and to the left of the ball's centre, so the light seems to
    // come from there.
    QRadialGradient shading(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.45);
    shading.setColorAt(0.0, QColor(0xff, 0xe2, 0xb8));
    shading.setColorAt(0.45, QColor(0xf5, 0x9a, 0x23));
    shading.setColorAt(1.0, QColor(0xa8, 0x56, 0x05));
    const QPainterPath rest = remainderOf(centre, radius, picture.missing);
    painter.fillPath(rest, shading);

    // The flat faces the cut left, seen a little from the side: a half-ellipse along each cut
    // edge, bulging into the gap.
    const qreal cut = degreesOf(picture.missing);
    const QColor face(0xff, 0xd6, 0x9c);
    QPainterPath faces;
    // Each face is half of a flat ellipse lying along one cut edge, midway between the centre and
    // the rim. edgeDegrees is Qt's angle, counter-clockwise from three o'clock. The rotation lines
    // the ellipse's long axis up with the edge, and the half rectangle keeps only the side that
    // faces the gap.
    const auto addFace = [&](qreal edgeDegrees, bool bulgeClockwise) {
        const qreal angle = qDegreesToRadians(edgeDegrees);
        const QPointF rim = centre + QPointF(std::cos(angle), -std::sin(angle)) * radius;
        const QPointF middle = (centre + rim) / 2;
        QPainterPath ellipse;
        ellipse.addEllipse(QPointF(0, 0), radius / 2, radius * 0.13);
        QTransform place;
        place.translate(middle.x(), middle.y());
        place.rotate(-edgeDegrees);
        QPainterPath half;
        half.addRect(QRectF(-radius, bulgeClockwise ? 0 : -radius, 2 * radius, radius));
        faces = faces.united(place.map(ellipse.intersected(half)));
    };
    // Once the cut reaches a half, the whole face shows. It is drawn as a narrow ellipse trimmed
    // to its right half, which is the side where the gap lies.
    if (cut >= 180.0) {
        // A half ball shows its whole round face.
        QPainterPath disc;
        disc.addEllipse(centre, radius * 0.32, radius);
        QPainterPath gapSide;
        gapSide.addRect(QRectF(centre.x(), centre.y() - radius, radius, 2 * radius));
        faces = disc.intersected(gapSide);
    } else {
        // The two edges are twelve o'clock and twelve o'clock turned clockwise by the cut, so a
        // quarter gives 90 and 0.
        addFace(90.0, true);
        addFace(90.0 - cut, false);
    }
    painter.fillPath(faces, face);
    painter.setPen(QPen(kDivider, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The thick outline runs round the faces and the shell together; the thin pen then marks where
    // each face meets the shell.
    painter.drawPath(faces.united(rest));
    painter.setPen(QPen(kDivider, 1.4));
    painter.drawPath(faces);
}

} // namespace tallimo::illustrations::painters
