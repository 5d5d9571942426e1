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
        // The finer cuts in a lighter grey, so the coarser pieces stand out.
        painter.setPen(
            bold ? QPen(kDivider, dividerWidthFor(slices / section), Qt::SolidLine, Qt::RoundCap)
                 : QPen(QColor(0x8c, 0x8c, 0x8c), 1.0, Qt::SolidLine, Qt::RoundCap));
        const qreal angle = qDegreesToRadians(-90.0 + 360.0 * i / slices);
        painter.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
    }
    painter.setPen(QPen(kDivider, kOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

constexpr qreal kFractionsY = 70;
constexpr qreal kFirstX = 64, kSignX = 132, kSecondX = 200, kEqualsX = 262, kAnswerX = 311;

// Read in a second denominator, both pies are cut into the common pieces, and the pieces of that
// denominator are outlined in bold.
int sectionOf(const OperationPicture& picture)
{
    return picture.alsoReadIn > 0 ? picture.commonDenominator() / picture.alsoReadIn : 1;
}

} // namespace

std::array<Circle, 2> operandCircles()
{
    return {{{{kFirstX, 196}, 59}, {{kSecondX, 196}, 59}}};
}

int operandSlices(const OperationPicture& picture, Fraction operand)
{
    return picture.alsoReadIn > 0 ? picture.commonDenominator() : operand.denominator;
}

void paint(QPainter& painter, const OperationPicture& picture)
{
    drawStackedFraction(painter, {kFirstX, kFractionsY}, picture.first, 37);
    drawStackedFraction(painter, {kSecondX, kFractionsY}, picture.second, 37);
    const QFont signs = font(40, true);
    drawCentredText(painter, {kSignX, kFractionsY},
                    picture.operation == Operation::Addition ? QStringLiteral("+")
                                                             : QStringLiteral("\u2212"),
                    signs);
    drawCentredText(painter, {kEqualsX, kFractionsY}, QStringLiteral("="), signs);
    drawCentredText(painter, {kAnswerX, kFractionsY}, QStringLiteral("?"), font(52, true));

    const auto [firstPie, secondPie] = operandCircles();
    paintOperandPie(painter, firstPie.centre, firstPie.radius, picture.first,
                    operandSlices(picture, picture.first), sectionOf(picture), kFirstShade);
    paintOperandPie(painter, secondPie.centre, secondPie.radius, picture.second,
                    operandSlices(picture, picture.second), sectionOf(picture), kSecondShade);
}

} // namespace tallimo::illustrations::painters
