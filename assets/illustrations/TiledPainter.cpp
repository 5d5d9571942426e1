/*
 * Lays out and paints tiled pictures inside kArea, with the colour key to its right. tileShapes
 * picks a shape builder by layout: a square grid, vertical stripes, horizontal bands, a hexagon of
 * six triangles, or beach-ball slices. paint fills tile i with picture.tiles[i], strokes every
 * tile edge in the divider width, and then outlines the union of all tiles. Tests can call
 * tileShapes on its own to find where each tile lands.
 */
#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tallimo::illustrations::painters {
namespace {

using namespace drawing;

// The picture takes the left part; its colour key stands at the right.
constexpr QRectF kArea(10, 14, 222, 244);
// The key takes the rest of the 343 width minus a 4 margin: 343 − 243 − 4 = 96.
constexpr qreal kKeyLeft = 243;

std::vector<QPainterPath> gridTiles(int columns, int count)
{
    // Rows are counts rounded up; 7 tiles in 3 columns need 3 rows, and the last row is only
    // partly filled.
    const int rows = (count + columns - 1) / columns;
    // The side length is the largest square that fits kArea, capped at 76 so that small grids
    // don't balloon. For 7 tiles in 3 columns: min(74, 81.3, 76) = 74. The grid is then centred on
    // (121, 136), giving an origin of (10, 25).
    const qreal side = std::min({kArea.width() / columns, kArea.height() / rows, 76.0});
    const QPointF origin(kArea.center().x() - side * columns / 2,
                         kArea.center().y() - side * rows / 2);
    std::vector<QPainterPath> tiles;
    for (int i = 0; i < count; ++i) {
        QPainterPath tile;
        // Tiles fill row by row: i % columns gives the column and i / columns gives the row.
        tile.addRect(QRectF(origin + QPointF(side * (i % columns), side * (i / columns)),
                            QSizeF(side, side)));
        tiles.push_back(tile);
    }
    return tiles;
}

std::vector<QPainterPath> flagTiles(int count, bool upright)
{
    // The flag is a 210 × 150 rectangle centred in kArea, with its top-left corner at (16, 61).
    const QRectF flag(kArea.center().x() - 105, kArea.center().y() - 75, 210, 150);
    std::vector<QPainterPath> tiles;
    for (int i = 0; i < count; ++i) {
        QPainterPath tile;
        // Upright splits the flag's width into side-by-side stripes (3 stripes are 70 wide each);
        // otherwise its height is split into stacked bands.
        if (upright)
            tile.addRect(QRectF(flag.left() + flag.width() * i / count, flag.top(),
                                flag.width() / count, flag.height()));
        else
            tile.addRect(QRectF(flag.left(), flag.top() + flag.height() * i / count, flag.width(),
                                flag.height() / count));
        tiles.push_back(tile);
    }
    return tiles;
}

std::vector<QPainterPath> hexagonTiles()
{
    // The first corner points straight up. corner(6) lands on corner(0), which closes the ring.
    // The corners reach 112 up and down and about 97 sideways, within kArea's half-sizes of 111 by
    // 122.
    const QPointF centre = kArea.center();
    const qreal radius = 112;
    const auto corner = [&](int i) {
        const qreal angle = qDegreesToRadians(-90.0 + 60.0 * i);
        return centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    };
    std::vector<QPainterPath> tiles;
    for (int i = 0; i < 6; ++i) {
        QPainterPath tile(centre);
        tile.lineTo(corner(i));
        tile.lineTo(corner(i + 1));
        tile.closeSubpath();
        tiles.push_back(tile);
    }
    return tiles;
}

std::vector<QPainterPath> ballTiles(int count)
{
    std::vector<QPainterPath> tiles;
    // The slices share kArea's centre and a radius of 108, one per tile.
    for (int i = 0; i < count; ++i)
        tiles.push_back(slice(kArea.center(), 108, i, 1, count));
    return tiles;
}

} // namespace

std::vector<QPainterPath> tileShapes(const TiledPicture& picture)
{
    const int count = static_cast<int>(picture.tiles.size());
    switch (picture.layout) {
    case TileLayout::Grid:
        return gridTiles(picture.columns, count);
    case TileLayout::Stripes:
        return flagTiles(count, true);
    case TileLayout::Bands:
        return flagTiles(count, false);
    case TileLayout::Hexagon:
        return hexagonTiles();
    case TileLayout::BeachBall:
        return ballTiles(count);
    }
    // This is reached only by a layout value outside the listed cases, and it yields no tiles.
    return {};
}

void paint(QPainter& painter, const TiledPicture& picture)
{
    const std::vector<QPainterPath> tiles = tileShapes(picture);
    QPainterPath whole;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        paintColoured(painter, tiles[i], picture.tiles[i]);
        // The union lets the final outline follow only the outer border, not the seams between
        // tiles.
        whole = whole.united(tiles[i]);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kDivider, kDividerWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPainterPath& tile : tiles)
        painter.drawPath(tile);
    painter.setPen(QPen(kDivider, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // simplified() merges the union's overlapping subpaths, so the outline is stroked once.
    painter.drawPath(whole.simplified());

    drawColourKey(painter, kKeyLeft, kHeight / 2, kWidth - kKeyLeft - 4, picture.colours());
}

} // namespace tallimo::illustrations::painters
