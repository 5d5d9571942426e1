/*
 * Builds the estimate section of the illustration catalogue: a list that pairs each id with a
 * picture model. Most models are tiled pictures, alongside boxes, a cut circle, cut spheres and
 * batteries. The three helpers only wrap aggregate initialisation so that each entry fits on one
 * line. `grid` fixes the layout to Grid, and `battery` pairs a cell count with a charged count.
 * The order of entries does not matter, because the catalogue sorts every section by id.
 */
#include "illustrations/CatalogueSections.h"

namespace tallimo::illustrations {
namespace {

using enum Colour;

// `columns` is read only for the Grid layout, so the other layouts pass 0 here.
Illustration tiled(std::int32_t id, TileLayout layout, int columns, std::vector<Colour> tiles)
{
    return {id, TiledPicture{layout, columns, std::move(tiles)}};
}

Illustration grid(std::int32_t id, int columns, std::vector<Colour> tiles)
{
    return tiled(id, TileLayout::Grid, columns, std::move(tiles));
}

// The painter fills the leftmost `charged` cells, so battery(182, 4, 2) shows the left two of four
// cells charged.
Illustration battery(std::int32_t id, int cells, int charged)
{
    return {id, BatteryPicture{cells, charged}};
}

} // namespace

// Every part is made of equal tiles, so its size is exactly the share the answers give; where
// several problems read one picture, its parts fill the whole.
std::vector<Illustration> estimateIllustrations()
{
    using enum TileLayout;
    // Worked example: grid 170 has nine tiles in rows of three, so it draws three rows, and its
    // three red tiles are a third of the grid.
    return {
        tiled(169, BeachBall, 0, {Red, Yellow, Red, Yellow, Red, Yellow}),
        grid(170, 3, {Red, Red, Red, Green, Green, Green, Green, Green, Green}),
        grid(171, 3, {Yellow, Red, Green, Red, Green, Yellow, Green, Yellow, Red}),
        grid(172, 3, {Yellow, Red, Red, Red, Yellow, Red, Red, Red, Yellow}),
        grid(173, 3, {Red, Green, Red, Green, Yellow, Green, Red, Red, Red}),
        // Read in sixths: six equal triangles.
        tiled(174, Hexagon, 0, {Purple, Purple, Purple, Yellow, Yellow, Green}),
        grid(175, 2, {Red, Red, Red, Blue}),
        {176, BoxesPicture{{1, 2}}},
        grid(177, 4, {Gray, Purple, Gray, Purple, Purple, Gray, Purple, Gray}),
        {178, CutCirclePicture{{1, 4}}},
        battery(179, 10, 1),
        battery(180, 4, 1),
        battery(181, 3, 1),
        battery(182, 4, 2),
        battery(183, 4, 3),
        tiled(184, Hexagon, 0, {Green, Green, Green, Green, Green, Yellow}),
        tiled(185, BeachBall, 0, {Blue, Green, Green, Green}),
        tiled(186, Stripes, 0, {Pink, Pink, Blue, Pink}),
        tiled(187, Bands, 0, {Blue, Pink, Blue}),
        tiled(188, BeachBall, 0, {Green, Blue, Green, Blue, Green, Blue, Green, Blue}),
        grid(189, 4,
             {Pink, Blue, Pink, Blue, Blue, Pink, Blue, Pink, Pink, Blue, Pink, Blue, Blue, Pink,
              Blue, Pink}),
        grid(190, 5, {Blue, Blue, Blue, Blue, Blue, Blue, Blue, Green, Blue, Blue}),
        {191, CutSpherePicture{{1, 2}}},
        {192, CutSpherePicture{{1, 4}}},
        tiled(193, Hexagon, 0, {Yellow, Purple, Yellow, Purple, Yellow, Purple}),
    };
}

} // namespace tallimo::illustrations
