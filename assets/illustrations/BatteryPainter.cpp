/*
 * Draws a battery as a rounded body with a terminal on its right and a row of equal cells inside.
 * The leftmost picture.charged cells are green and the rest grey; batteryCells supplies the cell
 * rectangles that paint fills.
 */
#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QPainter>

namespace tallimo::illustrations::painters {

using namespace drawing;

constexpr QRectF kBatteryBody(34, 80, 262, 112);

std::vector<QRectF> batteryCells(const BatteryPicture& picture)
{
    constexpr qreal padding = 10, gap = 6;
    const QRectF inside = kBatteryBody.adjusted(padding, padding, -padding, -padding);
    // The cells share the inner width left after the gaps between them. With 4 cells, each is (242
    // − 3 × 6) / 4 = 56 wide.
    const qreal cellWidth = (inside.width() - gap * (picture.cells - 1)) / picture.cells;
    std::vector<QRectF> cells;
    for (int i = 0; i < picture.cells; ++i)
        cells.emplace_back(inside.left() + i * (cellWidth + gap), inside.top(), cellWidth,
                           inside.height());
    return cells;
}

void paint(QPainter& painter, const BatteryPicture& picture)
{
    const QRectF body = kBatteryBody;
    const QRectF terminal(body.right(), body.center().y() - 22, 16, 44);
    painter.setPen(QPen(kDivider, 4.0));
    painter.setBrush(QColor(0x55, 0x55, 0x55));
    // The terminal reaches 6 units under the body. The body is drawn next and covers that overlap,
    // so the join shows no seam.
    painter.drawRoundedRect(terminal.adjusted(-6, 0, 0, 0), 5, 5);
    painter.setBrush(kPaper);
    painter.drawRoundedRect(body, 16, 16);

    const std::vector<QRectF> cells = batteryCells(picture);
    for (int i = 0; i < picture.cells; ++i) {
        const bool charged = i < picture.charged;
        painter.setPen(QPen(charged ? QColor(0x24, 0x6e, 0x2f) : QColor(0xbb, 0xbb, 0xbb), 1.4));
        painter.setBrush(charged ? QColor(0x3f, 0xa3, 0x4d) : QColor(0xee, 0xee, 0xee));
        painter.drawRoundedRect(cells[i], 6, 6);
    }
}

} // namespace tallimo::illustrations::painters
