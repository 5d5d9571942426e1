#include "ArtHelpers.h"
#include "ArtPalette.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tallimo {
namespace {

// The strip hangs off the window's left edge: the chooser shows x 33 to 78 of it, the results
// window only x 47 to 72, so everything that matters lies between 47 and 70.
constexpr qreal bandLeft = 28;
constexpr qreal bandRight = 70;
constexpr qreal pieCentreX = 57.5;
constexpr qreal pieRadius = 8.5;
constexpr qreal height = 394;

struct StripPie {
    int filled;
    int parts;
    const QColor* colour;
};

} // namespace

void paintChooserBorder(QPainter& painter)
{
    QPainterPath band;
    band.addRoundedRect(QRectF(bandLeft, -10, bandRight - bandLeft, height + 20), 9, 9);
    QLinearGradient wash(0, 0, 0, height);
    wash.setColorAt(0.0, palette::softBand);
    wash.setColorAt(0.5, paleTint(palette::teal, 0.88));
    wash.setColorAt(1.0, palette::softBand);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawPath(band);

    // A thin edge line down the band's right side.
    painter.setPen(QPen(paleTint(palette::blue, 0.35), 1.6));
    painter.drawLine(QPointF(bandRight - 0.8, 0), QPointF(bandRight - 0.8, height));

    const StripPie pies[] = {
        {1, 2, &palette::red},   {2, 3, &palette::orange}, {3, 4, &palette::green},
        {1, 3, &palette::blue},  {3, 8, &palette::purple}, {2, 5, &palette::pink},
        {5, 6, &palette::teal},  {1, 4, &palette::red},    {3, 5, &palette::orange},
        {1, 2, &palette::green}, {2, 3, &palette::blue},
    };
    constexpr qreal firstY = 22;
    constexpr qreal step = 35;
    for (int i = 0; i < static_cast<int>(std::size(pies)); ++i) {
        const QPointF centre(pieCentreX, firstY + i * step);
        QPainterPath disc;
        disc.addEllipse(centre, pieRadius, pieRadius);
        drawSoftShadow(painter, disc, QPointF(0.8, 1.2));
        drawFractionPie(painter, centre, pieRadius, pies[i].filled, pies[i].parts, *pies[i].colour);
        // Small dots between the pies.
        if (i + 1 < static_cast<int>(std::size(pies))) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(paleTint(palette::blue, 0.45));
            painter.drawEllipse(QPointF(pieCentreX, firstY + (i + 0.5) * step), 1.5, 1.5);
        }
    }
}

} // namespace tallimo
