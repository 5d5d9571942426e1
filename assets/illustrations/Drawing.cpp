/*
 * Gives every illustration painter the same type, colour fills and pie geometry. Patterns are
 * anchored to the plane's origin rather than to each area, so two areas of one colour show one
 * continuous pattern. Words shrink through fittingFont in half-pixel steps. drawColourKey builds
 * on the other helpers: it fits the names, fills each swatch through paintColoured and writes each
 * name line by line.
 */
#include "illustrations/Drawing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>

namespace tallimo::illustrations::drawing {
namespace {

constexpr qreal kPatternStep = 8.0;

void strokeLines(QPainter& painter, const QRectF& box, qreal angleDegrees)
{
    // Lines through the whole box, spaced along the normal, anchored at the plane's origin so
    // neighbouring areas of one colour line up.
    const qreal radians = qDegreesToRadians(angleDegrees);
    // Positive angles turn clockwise on the y-down screen. The lines run along `along` and are
    // spaced along `normal`. reach is long enough for a line based anywhere on the box's span to
    // cross the whole box.
    const QPointF along(std::cos(radians), std::sin(radians));
    const QPointF normal(-along.y(), along.x());
    const qreal reach = std::hypot(box.right(), box.bottom()) + box.width() + box.height();
    const auto project = [&](QPointF p) { return p.x() * normal.x() + p.y() * normal.y(); };
    const qreal a = project(box.topLeft()), b = project(box.topRight());
    const qreal c = project(box.bottomLeft()), d = project(box.bottomRight());
    // Projecting the corners onto the normal gives the box's span across the lines. Rounding the
    // low end down to a multiple of 8 keeps every line on the same offsets from the origin; for a
    // span from 13 to 50, the lines fall at 8, 16, …, 48.
    const qreal low = std::floor(std::min({a, b, c, d}) / kPatternStep) * kPatternStep;
    const qreal high = std::max({a, b, c, d});
    for (qreal offset = low; offset <= high; offset += kPatternStep) {
        const QPointF base = normal * offset;
        painter.drawLine(base - along * reach, base + along * reach);
    }
}

template <typename Mark> void stampGrid(const QRectF& box, qreal step, bool staggered, Mark mark)
{
    const qreal top = std::floor(box.top() / step) * step;
    const qreal left = std::floor(box.left() / step) * step - step;
    // The grid is snapped to multiples of step and the loops run one step past the box on every
    // side, so marks that only reach partly into the box are drawn too. The row number comes from
    // the absolute position, so the stagger lines up between areas.
    int row = static_cast<int>(std::lround(top / step));
    for (qreal y = top; y <= box.bottom() + step; y += step, ++row) {
        const qreal shift = staggered && (row % 2) ? step / 2 : 0;
        for (qreal x = left; x <= box.right() + step; x += step)
            mark(QPointF(x + shift, y));
    }
}

void paintPattern(QPainter& painter, const QRectF& box, Pattern pattern, const QColor& ink)
{
    // All patterns are stroked with this pen except Dots and Checks, which switch to filled marks
    // without a pen.
    QPen pen(ink, 1.3);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (pattern) {
    case Pattern::None:
        break;
    case Pattern::RisingLines:
        strokeLines(painter, box, -45);
        break;
    case Pattern::FallingLines:
        strokeLines(painter, box, 45);
        break;
    case Pattern::VerticalLines:
        strokeLines(painter, box, 90);
        break;
    case Pattern::HorizontalLines:
        strokeLines(painter, box, 0);
        break;
    case Pattern::Grid:
        strokeLines(painter, box, 0);
        strokeLines(painter, box, 90);
        break;
    case Pattern::CrossHatch:
        strokeLines(painter, box, 45);
        strokeLines(painter, box, -45);
        break;
    case Pattern::Dots:
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        stampGrid(box, kPatternStep, true, [&](QPointF p) { painter.drawEllipse(p, 1.7, 1.7); });
        break;
    case Pattern::Rings:
        stampGrid(box, kPatternStep * 1.25, true,
                  [&](QPointF p) { painter.drawEllipse(p, 2.4, 2.4); });
        break;
    case Pattern::Checks:
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        stampGrid(box, kPatternStep, true,
                  [&](QPointF p) { painter.drawRect(QRectF(p, QSizeF(3.2, 3.2))); });
        break;
    case Pattern::Waves: {
        const qreal top = std::floor(box.top() / kPatternStep) * kPatternStep;
        for (qreal y = top; y <= box.bottom() + kPatternStep; y += kPatternStep) {
            QPainterPath wave;
            // The wave has a period of 12 and an amplitude of 1.8, and it is sampled every unit.
            // Its start is snapped to a multiple of 12 so the waves match from one area to the
            // next.
            const qreal left = std::floor(box.left() / 12.0) * 12.0 - 12.0;
            wave.moveTo(left, y);
            for (qreal x = left; x <= box.right() + 12.0; x += 1.0)
                wave.lineTo(x, y + 1.8 * std::sin(x * 2 * M_PI / 12.0));
            painter.drawPath(wave);
        }
        break;
    }
    }
}

} // namespace

QFont font(qreal pixelSize, bool bold)
{
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPixelSize(qRound(pixelSize));
    chosen.setBold(bold);
    chosen.setHintingPreference(QFont::PreferNoHinting);
    chosen.setStyleStrategy(QFont::PreferAntialias);
    return chosen;
}

void paintColoured(QPainter& painter, const QPainterPath& area, Colour colour)
{
    painter.save();
    painter.fillPath(area, fillOf(colour));
    if (patternOf(colour) != Pattern::None) {
        // The clip is intersected with any clip already set. Patterning the bounding box and
        // clipping to the area keeps the marks inside the shape, and save/restore drops the clip
        // again.
        painter.setClipPath(area, Qt::IntersectClip);
        paintPattern(painter, area.boundingRect(), patternOf(colour), patternInkOf(colour));
    }
    painter.restore();
}

qreal dividerWidthFor(int pieces)
{
    // More than 10 pieces gives 1.2 and 7 to 10 pieces gives 1.5; fewer get kDividerWidth.
    return pieces > 10 ? 1.2 : pieces > 6 ? 1.5 : kDividerWidth;
}

QPainterPath slice(QPointF centre, qreal radius, int first, int count, int slices)
{
    const qreal step = 360.0 / slices;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path(centre);
    // For 8 slices with first 2 and count 3, the step is 45: the arc starts at 90 − 90 = 0 (three
    // o'clock) and sweeps 135 clockwise.
    path.arcTo(box, 90.0 - first * step, -count * step);
    path.closeSubpath();
    return path;
}

void drawCentredText(QPainter& painter, QPointF centre, const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(kInk);
    const qreal width = metrics.horizontalAdvance(text);
    // Centring by half the cap height puts the middle of capitals and digits on centre.y. The pen
    // is set to kInk here, whatever the caller had.
    painter.drawText(QPointF(centre.x() - width / 2, centre.y() + metrics.capHeight() / 2), text);
}

qreal drawStackedFraction(QPainter& painter, QPointF centre, Fraction fraction, qreal pixelSize)
{
    const QFont type = font(pixelSize, true);
    const QFontMetricsF metrics(type);
    const QString top = QString::number(fraction.numerator);
    const QString bottom = QString::number(fraction.denominator);
    const qreal width =
        std::max(metrics.horizontalAdvance(top), metrics.horizontalAdvance(bottom)) +
        pixelSize * 0.3;
    // The bar is pixelSize / 13 thick, but never thinner than 2. The numerator's baseline sits a
    // gap above the bar, and the denominator's sits a gap plus one digit height below it, so both
    // digits keep the same distance from the bar.
    const qreal bar = std::max(2.0, pixelSize / 13.0);
    const qreal gap = pixelSize * 0.2;
    const qreal digitHeight = metrics.capHeight();

    painter.setFont(type);
    painter.setPen(kInk);
    painter.drawText(
        QPointF(centre.x() - metrics.horizontalAdvance(top) / 2, centre.y() - bar / 2 - gap), top);
    painter.drawText(QPointF(centre.x() - metrics.horizontalAdvance(bottom) / 2,
                             centre.y() + bar / 2 + gap + digitHeight),
                     bottom);
    painter.fillRect(QRectF(centre.x() - width / 2, centre.y() - bar / 2, width, bar), kInk);
    return width;
}

QFont fittingFont(const QStringList& texts, qreal room, qreal largest)
{
    qreal pixelSize = largest;
    // Stops at the first size where every text fits. If none fits, the loop ends at
    // kSmallestWords. An empty list fits at once and gives `largest`.
    for (; pixelSize > kSmallestWords; pixelSize -= 0.5) {
        const QFontMetricsF metrics(font(pixelSize));
        if (std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
                return metrics.horizontalAdvance(text) <= room;
            }))
            break;
    }
    return font(pixelSize);
}

namespace {
// The name in the language of the catalogue installed while drawing.
QString keyName(Colour colour)
{
    // The English name is the translation key in context "Colour", so the catalogue's text for
    // that name is returned.
    return QCoreApplication::translate("Colour", std::string(colourName(colour)).c_str());
}

constexpr QChar kSoftHyphen(0x00AD);

// A key name as its lines: one, or, split at the catalogue's soft hyphen, two.
QStringList keyLines(const QString& name, bool split)
{
    const qsizetype cut = name.indexOf(kSoftHyphen);
    if (!split || cut < 0)
        return {QString(name).remove(kSoftHyphen)};
    // Only the first soft hyphen splits the name, and it becomes a visible hyphen. All remaining
    // soft hyphens are stripped so that none reaches the drawn text.
    return {name.left(cut) + QLatin1Char('-'), name.mid(cut + 1).remove(kSoftHyphen)};
}

// Every line of the names of `colours` in the key.
QStringList keyTexts(const std::vector<Colour>& colours, bool split)
{
    QStringList texts;
    for (const Colour colour : colours)
        texts << keyLines(keyName(colour), split);
    return texts;
}

qreal widest(const QFont& type, const QStringList& texts)
{
    const QFontMetricsF metrics(type);
    qreal widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}
} // namespace

void drawColourKey(QPainter& painter, qreal left, qreal centreY, qreal width,
                   const std::vector<Colour>& colours)
{
    constexpr qreal swatch = 22.0;
    constexpr qreal gap = 7.0;
    constexpr qreal rowHeight = 31.0;
    const qreal room = width - swatch - gap;
    // The names stay on one line while some size fits them; a name too long for that is split
    // where its translator put a soft hyphen, and the search runs again.
    bool split = false;
    QFont type = fittingFont(keyTexts(colours, false), room, 16.0);
    // fittingFont falls back to the smallest size when nothing fits, so a name still wider than
    // room means even that size failed. Once split is set it applies to every name that holds a
    // soft hyphen.
    if (widest(type, keyTexts(colours, false)) > room) {
        split = true;
        type = fittingFont(keyTexts(colours, true), room, 16.0);
    }
    const QFontMetricsF metrics(type);
    // The rows are 31 high and centred as a block on centreY; each swatch is centred in its own
    // row.
    qreal y = centreY - rowHeight * colours.size() / 2;
    for (const Colour colour : colours) {
        const QRectF box(left, y + (rowHeight - swatch) / 2, swatch, swatch);
        QPainterPath area;
        area.addRoundedRect(box, 4, 4);
        paintColoured(painter, area, colour);
        painter.setPen(QPen(kDivider, 1.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(area);
        painter.setFont(type);
        painter.setPen(kInk);
        const QStringList lines = keyLines(keyName(colour), split);
        // A name on two lines starts half a line spacing higher, so the pair stays centred on its
        // swatch.
        qreal baseline = box.center().y() + metrics.capHeight() / 2 - 0.5 -
                         metrics.lineSpacing() * (lines.size() - 1) / 2;
        for (const QString& line : lines) {
            painter.drawText(QPointF(box.right() + gap, baseline), line);
            baseline += metrics.lineSpacing();
        }
        y += rowHeight;
    }
}

} // namespace tallimo::illustrations::drawing
