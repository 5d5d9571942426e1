#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QPainter>

namespace tallimo::illustrations::painters {
namespace {

using namespace drawing;

const QColor kFirstShade(0x3b, 0x7d, 0xdd);
const QColor kSecondShade(0xf5, 0x9a, 0x23);

// The operand as a pie cut into `slices` pieces, its share shaded; `section` slices make one
// piece of the coarser reading, outlined in bold.
void paintOperandPie(QPainter& painter, QPointF centre, qreal radius, Fraction value, int slices,
                     int section, const QColor& shade)
{
    const int shaded = value.expressedIn(slices)->numerator;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaper);
    painter.drawEllipse(centre, radius, radius);
    if (shaded > 0)
        painter.fillPath(slice(centre, radius, 0, shaded, slices), shade);

    for (int i = 0; i < slices && slices > 1; ++i) {
        const bool bold = i % section == 0;
        painter.setPen(QPen(kDivider, bold ? dividerWidthFor(slices / section) : 0.9, Qt::SolidLine,
                            Qt::RoundCap));
        const qreal angle = qDegreesToRadians(-90.0 + 360.0 * i / slices);
        painter.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
    }
    painter.setPen(QPen(kDivider, kOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

void paint(QPainter& painter, const OperationPicture& picture)
{
    constexpr qreal fractionsY = 70;
    constexpr qreal firstX = 64, signX = 132, secondX = 200, equalsX = 262, answerX = 311;
    constexpr qreal pieY = 196, pieRadius = 59;

    drawStackedFraction(painter, {firstX, fractionsY}, picture.first, 37);
    drawStackedFraction(painter, {secondX, fractionsY}, picture.second, 37);
    const QFont signs = font(40, true);
    drawCentredText(painter, {signX, fractionsY},
                    picture.operation == Operation::Addition ? QStringLiteral("+")
                                                             : QStringLiteral("\u2212"),
                    signs);
    drawCentredText(painter, {equalsX, fractionsY}, QStringLiteral("="), signs);
    drawCentredText(painter, {answerX, fractionsY}, QStringLiteral("?"), font(52, true));

    // Read in a second denominator: both pies in the common pieces, its sections in bold.
    const bool twoReadings = picture.alsoReadIn > 0;
    const int common = picture.commonDenominator();
    const auto slicesOf = [&](Fraction f) { return twoReadings ? common : f.denominator; };
    const auto sectionOf = [&](Fraction) { return twoReadings ? common / picture.alsoReadIn : 1; };
    paintOperandPie(painter, {firstX, pieY}, pieRadius, picture.first, slicesOf(picture.first),
                    sectionOf(picture.first), kFirstShade);
    paintOperandPie(painter, {secondX, pieY}, pieRadius, picture.second, slicesOf(picture.second),
                    sectionOf(picture.second), kSecondShade);
}

} // namespace tallimo::illustrations::painters
