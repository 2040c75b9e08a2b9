/*
 * Draws a compartment's front in layers: clear the rectangle, outline the door panels, print the
 * handle or knob, then flood from the stored seeds. The fills come last because attribute 5 lines
 * must already stand to hold them in.
 */
#include "closet/ClosedFront.h"

#include <string_view>

#include "common/ErrorTrap.h"
#include "common/PrintAt.h"

namespace garmentia {
namespace {

void PrintHandle(ClosetState& state, ScreenServices& services, TextCell cell,
                 std::string_view handle) {
    services.Screen.SetColour(ClosetLineAttribute, -1);
    PrintAt(state, services, cell, handle, true);
}

void FillFront(ClosetState& state, ScreenServices& services, Point seed) {
    Guard(state, services.Screen.Fill(seed, ClosetFrontAttribute, ClosetLineAttribute));
}

} // namespace

void ClearRectangle(ClosetState& state, ScreenServices& services, const PixelRect& rect,
                    int borderAttribute) {
    // Setting the viewport does the clearing itself; the reset afterwards gives later drawing the
    // whole screen again.
    Guard(state, services.Screen.SetViewport(rect.TopLeft, rect.BottomRight, 0, borderAttribute));
    services.Screen.ResetViewport();
}

void DrawClosedFront(ClosetState& state, ScreenServices& services, int compartment) {
    // The number indexes both tables directly, so anything outside the range returns before they
    // are read.
    if (compartment < 1 || compartment > CompartmentCount) return;
    const ClosedFront& front = ClosedFronts[static_cast<std::size_t>(compartment)];
    const bool doubleDoor =
        CompartmentLayouts[static_cast<std::size_t>(compartment)].Front == FrontType::DoubleDoor;
    ClearRectangle(state, services, front.Cleared, -1);
    if (doubleDoor) {
        // Each panel gets its own attribute 5 border, which is why a double door needs two seeds,
        // one for each side.
        ClearRectangle(state, services, front.LeftPanel, ClosetLineAttribute);
        ClearRectangle(state, services, front.RightPanel, ClosetLineAttribute);
        PrintHandle(state, services, front.HandleCell, DoorHandle);
        FillFront(state, services, front.Seeds[0]);
        FillFront(state, services, front.Seeds[1]);
    } else {
        // No border is drawn for a drawer, so its fill relies on attribute 5 lines already
        // standing around the cleared rectangle.
        PrintHandle(state, services, front.HandleCell, DrawerKnob);
        FillFront(state, services, front.Seeds[0]);
    }
}

} // namespace garmentia
