/*
 * Paints the maker's name: the letters "Vum" as a shadowed text path shaded from top to bottom,
 * then an "o" built from two pie wedges, then a fading rule that ends in three coloured dots. Each
 * piece is placed from the font metrics and from the piece before it. This lines the "o" up with
 * the text's x-height and starts the rule just past the "o".
 */
#include "ArtHelpers.h"
#include "ArtPalette.h"
#include "Pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tallimo {

void paintMakerName(QPainter& painter)
{
    // The About window's logo picture reaches 5 pixels into this one on the left.
    constexpr qreal left = 18;
    constexpr qreal baseline = 47;

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(48);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1.0);
    const QFontMetricsF metrics(font);

    QPainterPath letters;
    letters.addText(left, baseline, font, QStringLiteral("Vum"));
    // The gradient runs from the top of the tallest letters (ascent above the baseline) down to
    // the baseline, so the letters darken downward.
    QLinearGradient depth(0, baseline - metrics.ascent(), 0, baseline);
    depth.setColorAt(0.0, palette::ink.lighter(150));
    depth.setColorAt(1.0, palette::ink);
    drawSoftShadow(painter, letters, QPointF(1.2, 1.8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(depth);
    painter.drawPath(letters);

    // The "o" is a pie with its last quarter lifted out, the maker's sign.
    const qreal xHeight = metrics.xHeight();
    // One pixel more than half the x-height, so the "o" stands a little taller than the lowercase
    // letters.
    const qreal oRadius = xHeight / 2 + 1;
    // Placed its radius plus 2 pixels past the advance of "Vum", so its left edge sits 2 pixels
    // after the text; it is centred vertically on the x-height.
    const QPointF oCentre(left + metrics.horizontalAdvance(QStringLiteral("Vum")) + oRadius + 2,
                          baseline - xHeight / 2);
    const QPainterPath body = pieWedge(oCentre, oRadius, 0, 270);
    // The last 90 of the 360 degrees, drawn from a centre moved 2.2 pixels left and up, so this
    // quarter stands apart from the body.
    const QPainterPath quarter = pieWedge(oCentre + QPointF(-2.2, -2.2), oRadius, 270, 90);
    // One shadow for both pieces, taken from their united path.
    drawSoftShadow(painter, body + quarter, QPointF(1.2, 1.8));
    QLinearGradient warm(0, oCentre.y() - oRadius, 0, oCentre.y() + oRadius);
    warm.setColorAt(0.0, palette::orange.lighter(115));
    warm.setColorAt(1.0, palette::orange.darker(110));
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(warm);
    painter.drawPath(body);
    painter.setBrush(palette::red);
    painter.drawPath(quarter);

    // A rule that runs out to the right, ending in three coloured dots.
    const qreal ruleStart = oCentre.x() + oRadius + 12;
    // Fixed end: the dots land at 360, 370 and 380 with radius 3.2, so the last reaches 383.2,
    // inside the 392-wide picture.
    constexpr qreal ruleEnd = 350;
    const qreal ruleY = baseline - 3;
    QLinearGradient fade(ruleStart, 0, ruleEnd, 0);
    fade.setColorAt(0.0, palette::blue);
    fade.setColorAt(1.0, paleTint(palette::blue, 0.7));
    painter.setPen(QPen(QBrush(fade), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(ruleStart, ruleY), QPointF(ruleEnd, ruleY));
    const QColor dots[] = {palette::red, palette::yellow, palette::green};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(dots[i]);
        painter.drawEllipse(QPointF(ruleEnd + 10 + i * 10, ruleY), 3.2, 3.2);
    }
}

} // namespace tallimo
