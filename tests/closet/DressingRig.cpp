// The parts of the rig that need the closet's geometry, kept out of the header so that tests
// reading text cells back (support/ScreenText.h) can include the rig.
#include "closet/DressingRig.h"

#include "closet/ClosedFront.h"
#include "closet/ClosetGeometry.h"

namespace garmentia {

void DressingRig::DrawCompartmentOutline(int compartment) {
    const PixelRect& cleared = ClosedFronts[static_cast<std::size_t>(compartment)].Cleared;
    services.Screen.Box({cleared.TopLeft.X - 1, cleared.TopLeft.Y - 1},
                        {cleared.BottomRight.X + 1, cleared.BottomRight.Y + 1},
                        ClosetLineAttribute);
}

void DressingRig::DrawClosedFrontFor(int compartment) {
    DrawClosedFront(state, services, compartment);
}

void DressingRig::OpenCompartment(int compartment) {
    const PixelRect& area = CompartmentLayouts[static_cast<std::size_t>(compartment)].PointerArea;
    Command("O", (area.TopLeft.X + area.BottomRight.X) / 2,
            (area.TopLeft.Y + area.BottomRight.Y) / 2);
    ASSERT_EQ(state.OpenCompartment, compartment);
}

} // namespace garmentia
