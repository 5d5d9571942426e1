/*
 * Paints the title "Vumo Tallimo" in bouncing, multicoloured letters. paintTitle first searches
 * down from 60 pixels, in half-pixel steps, for the largest font at which the adjusted advances
 * fit between the side margins. It then lays the letters out from left to right. Each letter that
 * isn't a space becomes a path from bouncyLetter, tilted and lifted by whether its position is
 * even or odd. It is then drawn as a shadow, a thick darker outline and a vertical gradient fill.
 * Spaces only move the pen on and take no colour.
 */
#include "ArtHelpers.h"
#include "ArtPalette.h"
#include "Pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace tallimo {
namespace {

constexpr qreal width = 281;
// bouncyLetter sets every letter on this line before applying its lift.
constexpr qreal baseline = 56;
// The chooser's version line sits over the bottom of the title between x 160 and 250.
constexpr qreal sideMargin = 7;

// The fractional size is truncated to whole pixels, so consecutive half-pixel steps of the fitting
// loop (60 and 59.5) give the same font.
QFont titleFont(qreal pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setWeight(QFont::Black);
    font.setBold(true);
    font.setPixelSize(static_cast<int>(pixelSize));
    return font;
}

// One letter as a path, tipped a little and lifted or dropped so the word bounces.
QPainterPath bouncyLetter(QChar letter, const QFont& font, qreal x, int index)
{
    // The letter is made at the origin so that the centre of its bounding box can serve as the
    // pivot.
    QPainterPath path;
    path.addText(0, 0, font, QString(letter));
    const QRectF box = path.boundingRect();
    // Even positions tilt by -5 degrees and rise 2 pixels; odd ones tilt by 4 and drop 1.5. The
    // index counts the space too, so "T" at index 5 takes the odd pattern.
    const qreal tilt = (index % 2 == 0) ? -5.0 : 4.0;
    const qreal lift = (index % 2 == 0) ? -2.0 : 1.5;
    QTransform transform;
    // Read from the last step back: the box centre is moved to the origin, rotated, then moved to
    // x plus its own offset on the lifted baseline, so each letter tips in place.
    transform.translate(x + box.center().x(), baseline + lift + box.center().y());
    transform.rotate(tilt);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}

} // namespace

void paintTitle(QPainter& painter)
{
    const QString title = QStringLiteral("Vumo Tallimo");
    const QColor colours[] = {palette::red,    palette::orange, palette::green, palette::blue,
                              palette::purple, palette::pink,   palette::teal};
    // Spaces take 55% of their advance and each letter one pixel less. advanceOf applies both
    // rules while fitting and while laying out, so the two agree.
    constexpr qreal spaceShrink = 0.55;
    constexpr qreal squeeze = -1.0;

    // The largest size at which the word fits between the margins.
    qreal pixelSize = 60;
    auto advanceOf = [&](const QFontMetricsF& metrics, QChar c) {
        const qreal advance = metrics.horizontalAdvance(c);
        return c == QLatin1Char(' ') ? advance * spaceShrink : advance + squeeze;
    };
    for (;; pixelSize -= 0.5) {
        const QFontMetricsF metrics(titleFont(pixelSize));
        qreal total = 0;
        for (QChar c : title)
            total += advanceOf(metrics, c);
        // The limit is 281 - 14 - 4 = 263 pixels; starting at x = 9, the word ends by 272, leaving
        // 9 pixels at each side.
        if (total <= width - 2 * sideMargin - 4)
            break;
    }
    const QFont font = titleFont(pixelSize);
    const QFontMetricsF metrics(font);

    qreal x = sideMargin + 2;
    int colourIndex = 0;
    for (int i = 0; i < title.size(); ++i) {
        const QChar c = title.at(i);
        if (c == QLatin1Char(' ')) {
            x += advanceOf(metrics, c);
            continue;
        }
        const QPainterPath letter = bouncyLetter(c, font, x, i);
        // colourIndex counts only drawn letters, so a space skips no colour; the 11 letters cycle
        // through 7 colours, and the 8th is red again.
        const QColor colour = colours[colourIndex++ % std::size(colours)];

        drawSoftShadow(painter, letter, QPointF(1.5, 2.5));
        // The outline is drawn first and the fill over it, so only the outer half of the 3.2-pixel
        // stroke shows, as a darker rim.
        painter.setPen(QPen(colour.darker(150), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(letter);

        const QRectF box = letter.boundingRect();
        QLinearGradient shine(box.topLeft(), box.bottomLeft());
        shine.setColorAt(0.0, colour.lighter(135));
        shine.setColorAt(0.55, colour);
        shine.setColorAt(1.0, colour.darker(112));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shine);
        painter.drawPath(letter);

        x += advanceOf(metrics, c);
    }
}

} // namespace tallimo
