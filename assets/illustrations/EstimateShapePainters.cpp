/*
 * Paints the estimate pictures that are not tiles: two boxes whose width ratio is a fraction, a
 * circle and a shaded ball each with a fraction cut out, and a battery of cells. The circle and
 * the ball share two helpers. `remainderOf` builds what is left of the disc, and
 * `outlineMissingPart` draws the dashed gap. Both measure the cut clockwise from twelve o'clock,
 * so the gap and the remainder meet along the same two radii. The gap must be painted first,
 * because the remainder is filled over it.
 */
#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QPainter>
#include <QRadialGradient>

namespace tallimo::illustrations::painters {
namespace {

using namespace drawing;

const QColor kMissingOutline(0x55, 0x55, 0x55);

// Turns a part into an angle: 1/4 gives 90 and 3/8 gives 135.
qreal degreesOf(Fraction part)
{
    return 360.0 * part.numerator / part.denominator;
}

// The circle without the part cut out, which is the first part clockwise from twelve o'clock.
QPainterPath remainderOf(QPointF centre, qreal radius, Fraction cut)
{
    // Qt measures arc angles from three o'clock, counter-clockwise positive, so a negative sweep
    // runs clockwise.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath rest(centre);
    // For a cut of 1/4 the arc starts at 0 (three o'clock) and sweeps 270 degrees clockwise back
    // to twelve, which leaves the top-right quarter empty.
    rest.arcTo(box, 90.0 - degreesOf(cut), -(360.0 - degreesOf(cut)));
    // Closing the path runs it back to the centre, so the arc becomes a filled wedge rather than a
    // crescent.
    rest.closeSubpath();
    return rest;
}

void outlineMissingPart(QPainter& painter, QPointF centre, qreal radius, Fraction cut)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath missing(centre);
    // The sweep runs from twelve o'clock clockwise by the cut, which is exactly the wedge that
    // `remainderOf` leaves out.
    missing.arcTo(box, 90.0, -degreesOf(cut));
    missing.closeSubpath();
    QPen dashed(kMissingOutline, 2.0, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin);
    // Qt dash lengths are in units of pen width, so at width 2 this gives 8-pixel dashes with
    // 6-pixel gaps.
    dashed.setDashPattern({4.0, 3.0});
    painter.setPen(dashed);
    // The light grey fill sets the empty slot apart from the white paper around it.
    painter.setBrush(QColor(0xf2, 0xf2, 0xf2));
    painter.drawPath(missing);
}

} // namespace

void paint(QPainter& painter, const BoxesPicture& picture)
{
    constexpr qreal height = 118, baseline = 184, yellowWidth = 176, gap = 40;
    // The blue width scales with the fraction: 1/2 gives 88 beside the yellow box's 176.
    const qreal blueWidth =
        yellowWidth * picture.blueOfYellow.numerator / picture.blueOfYellow.denominator;
    // This centres the pair across the plane. For 1/2 the pair spans 176 + 40 + 88 = 304, so
    // `left` is (kWidth − 304) / 2.
    const qreal left = (kWidth - yellowWidth - gap - blueWidth) / 2;
    const QRectF yellow(left, baseline - height, yellowWidth, height);
    const QRectF blue(yellow.right() + gap, baseline - height, blueWidth, height);

    // Each box is filled, outlined and then named 26 below the baseline. These names are words on
    // the picture, which is why `drawsWords` includes BoxesPicture.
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
    // The ground line runs 14 past each outer edge, so both boxes visibly stand on one baseline.
    painter.drawLine(QPointF(left - 14, baseline), QPointF(blue.right() + 14, baseline));
}

void paint(QPainter& painter, const CutCirclePicture& picture)
{
    const QPointF centre(kWidth / 2, kHeight / 2);
    constexpr qreal radius = 112;
    // The gap outline is drawn before the remainder, so the remainder's fill covers the dashed
    // radii it shares with the gap.
    outlineMissingPart(painter, centre, radius, picture.removed);
    const QPainterPath rest = remainderOf(centre, radius, picture.removed);
    painter.fillPath(rest, QColor(0x2b, 0xae, 0x9f));
    painter.setPen(QPen(kDivider, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rest);
}

void paint(QPainter& painter, const CutSpherePicture& picture)
{
    const QPointF centre(kWidth / 2, kHeight / 2);
    constexpr qreal radius = 112;
    outlineMissingPart(painter, centre, radius, picture.missing);

    // The bright centre sits up and to the left, so the ball looks lit from that side. The 1.45
    // radius moves the darkest stop past the far rim.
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
    // Each flat face is half of a thin ellipse whose long axis spans the cut edge from the centre
    // to the rim. It is rotated onto the edge and keeps only the half facing the gap. For the
    // twelve o'clock edge the kept half lands to the right, inside a top-right gap.
    const auto addFace = [&](qreal edgeDegrees, bool bulgeClockwise) {
        const qreal angle = qDegreesToRadians(edgeDegrees);
        // Screen y grows downward, hence the negated sine.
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
    // From 180 degrees on, one narrow half-ellipse right of the centre and as tall as the ball
    // stands for the faces. For 1/2, both cut edges form one upright diameter, so this is the
    // whole face.
    if (cut >= 180.0) {
        // A half ball shows its whole round face.
        QPainterPath disc;
        disc.addEllipse(centre, radius * 0.32, radius);
        QPainterPath gapSide;
        gapSide.addRect(QRectF(centre.x(), centre.y() - radius, radius, 2 * radius));
        faces = disc.intersected(gapSide);
    } else {
        // For a cut of 1/4 the edges lie at 90 and 0 degrees. They bulge in opposite directions so
        // that both faces fall inside the gap.
        addFace(90.0, true);
        addFace(90.0 - cut, false);
    }
    painter.fillPath(faces, face);
    painter.setPen(QPen(kDivider, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Stroking the union draws the shared boundary once, leaving a single outer contour around the
    // ball.
    painter.drawPath(faces.united(rest));
    painter.setPen(QPen(kDivider, 1.4));
    // The thinner second pass draws each face's own edges, including where a face meets the curved
    // body.
    painter.drawPath(faces);
}

void paint(QPainter& painter, const BatteryPicture& picture)
{
    // The body is fixed in plane coordinates, and the terminal sits on its right edge, centred
    // vertically.
    const QRectF body(34, 80, 262, 112);
    const QRectF terminal(body.right(), body.center().y() - 22, 16, 44);
    painter.setPen(QPen(kDivider, 4.0));
    painter.setBrush(QColor(0x55, 0x55, 0x55));
    // The terminal is widened 6 to the left so that the body, drawn next, covers the join.
    painter.drawRoundedRect(terminal.adjusted(-6, 0, 0, 0), 5, 5);
    painter.setBrush(kPaper);
    painter.drawRoundedRect(body, 16, 16);

    constexpr qreal padding = 10, gap = 6;
    const QRectF inside = body.adjusted(padding, padding, -padding, -padding);
    // Worked example: the inside width is 262 − 20 = 242, so four cells are (242 − 18) / 4 = 56
    // wide and ten cells are 18.8 wide.
    const qreal cellWidth = (inside.width() - gap * (picture.cells - 1)) / picture.cells;
    for (int i = 0; i < picture.cells; ++i) {
        const QRectF cell(inside.left() + i * (cellWidth + gap), inside.top(), cellWidth,
                          inside.height());
        // The first `charged` cells from the left are the charged ones.
        const bool charged = i < picture.charged;
        painter.setPen(QPen(charged ? QColor(0x24, 0x6e, 0x2f) : QColor(0xbb, 0xbb, 0xbb), 1.4));
        painter.setBrush(charged ? QColor(0x3f, 0xa3, 0x4d) : QColor(0xee, 0xee, 0xee));
        painter.drawRoundedRect(cell, 6, 6);
    }
}

} // namespace tallimo::illustrations::painters
