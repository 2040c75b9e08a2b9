/*
 * Paints the closed closet in layers on a cleared screen. The text rows go first, in the line
 * colour, because every later fill spreads from its seed until it meets that colour. The order of
 * lines and fills therefore matters as much as their coordinates. A failing guarded step does not
 * stop the steps after it.
 */
#include "closet/DrawCloset.h"

#include "closet/ClosedFront.h"
#include "closet/ClosetData.h"
#include "closet/ClosetGeometry.h"
#include "common/ErrorTrap.h"
#include "common/PrintAt.h"
#include "drawing/StageFigures.h"

namespace garmentia {
namespace {

// The outline around the seed must be closed and already drawn: through a gap the colour runs on
// into the next area.
void Fill(ClosetState& state, ScreenServices& services, Point seed, int attribute) {
    Guard(state, services.Screen.Fill(seed, attribute, ClosetLineAttribute));
}

void TileFill(ClosetState& state, ScreenServices& services, Point seed, const std::string& tile) {
    Guard(state, services.Screen.TileFill(seed, tile, ClosetLineAttribute));
}

void PrintClosetRows(ClosetState& state, ScreenServices& services) {
    services.Screen.SetColour(ClosetLineAttribute, -1);
    // Text rows count from 1 and ClosetRows has 41 strings, so the row number is also the index
    // and string 0 is not printed.
    for (int row = 1; row <= ClosetRowCount; ++row) {
        PrintAt(state, services, {row, 1}, state.ClosetRows[static_cast<std::size_t>(row)], false);
    }
}

void PutShelfPictures(ClosetState& state, ScreenServices& services) {
    // Xor combines a picture with what is already there, and a second put at the same place would
    // take it off again, so this runs once after each clearing.
    for (std::size_t index = 0; index < ShelfPictureX.size(); ++index)
        Guard(state, services.Screen.PutImage({ShelfPictureX[index], ShelfPictureY},
                                              state.FigureIcons[index], RasterOp::Xor));
}

void FillClosedFronts(ClosetState& state, ScreenServices& services) {
    // The grid gives 24 seeds, one for each door panel and each drawer: at y 120, x 33 and 70 fall
    // in the two panels of compartment 3; at y 290 they fall in drawers 6 and 7.
    for (int y : ClosetFrontSeedY)
        for (int x : ClosetFrontSeedX)
            Fill(state, services, {x, y}, ClosetFrontAttribute);
}

// The shelf board's front edge, its lit top and the shadow it throws on the back wall.
void DrawShelfEdge(ScreenServices& services) {
    services.Screen.Line({120, 50}, {520, 50}, ClosetLineAttribute);
    services.Screen.Line({120, ShelfEdgeLitY}, {520, ShelfEdgeLitY}, ShelfEdgeLitAttribute);
    services.Screen.Box({141, 53}, {498, 54}, 8);
}

} // namespace

void DrawCloset(ClosetState& state, ScreenServices& services) {
    state.ErrorCode = 0;
    services.Screen.Clear();
    PrintClosetRows(state, services);
    PutShelfPictures(state, services);
    Fill(state, services, {4, 4}, ClosetFrameAttribute);
    Fill(state, services, {8, 8}, ClosetFrontAttribute);
    Fill(state, services, {628, 8}, ClosetFrontAttribute);
    // Where the side walls meet the floor.
    services.Screen.Line({139, 252}, {117, 315}, ClosetLineAttribute);
    services.Screen.Line({500, 252}, {522, 315}, ClosetLineAttribute);
    // Both slanting lines must stand before the side wall and floor fills, or the colour of a wall
    // could spread across the floor.
    Fill(state, services, {126, 156}, ClosetFrontAttribute);
    Fill(state, services, {512, 156}, ClosetFrontAttribute);
    TileFill(state, services, {1, 330}, state.FloorPattern);
    FillClosedFronts(state, services);
    TileFill(state, services, {320, 150}, state.WallPattern);
    // Comes after the wall pattern, which stops only at the line colour and would cover the shadow
    // if it were filled later.
    DrawShelfEdge(services);
}

} // namespace garmentia
