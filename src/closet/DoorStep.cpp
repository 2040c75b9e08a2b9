/*
 * Carries out "O" and "C" on the compartment in PointedCompartment, which the pointing step must
 * have set before. A little-hands click may first shut another door; then Refusal decides, and
 * only its empty answer lets the picture and OpenCompartment change. OpenCompartment and
 * OpenCompartmentName are set and cleared together. The label and the rattle come last, after the
 * viewport is reset.
 */
#include "closet/DoorStep.h"

#include <string>

#include "closet/ClosedFront.h"
#include "closet/CompartmentItems.h"
#include "closet/DoorSound.h"
#include "common/PrintAt.h"
#include "drawing/ClothingKinds.h"
#include "library/KeyReader.h"

namespace garmentia {
namespace {

constexpr int DoorRattles = 2; // a door or drawer rattles twice as it moves

void OpenDoor(ClosetState& state, ScreenServices& services, int compartment) {
    const auto index = static_cast<std::size_t>(compartment);
    // The layouts leave index 0 unused but ClothingKinds starts at 0, so compartment 1 reads
    // CompartmentLayouts[1] and ClothingKinds[0].
    const CompartmentLayout& layout = CompartmentLayouts[index];
    state.OpenCompartmentName = std::string(ClothingKinds[index - 1].Label);
    state.OpenCompartment = compartment;
    // Only double doors give the cleared interior a border in the line colour; drawers pass -1 in
    // its place.
    const int border = layout.Front == FrontType::DoubleDoor ? ClosetLineAttribute : -1;
    ClearRectangle(state, services, layout.Interior, border);
    DrawCompartmentItems(state, services, compartment);
}

// Prints OpenCompartmentName, so it must run after OpenDoor has set it.
void PrintLabel(ClosetState& state, ScreenServices& services, int compartment) {
    const TextCell cell = CompartmentLayouts[static_cast<std::size_t>(compartment)].LabelCell;
    services.Screen.SetColour(state.ColourSchemes[0].Foreground, -1);
    PrintAt(state, services, cell, state.OpenCompartmentName, false);
}

// The message "O" or "C" gives on compartment k, or empty when it can be carried out.
std::string Refusal(const ClosetState& state, int compartment) {
    // With compartment 3 open, "O" on 3 answers that it is already open and "O" on 5 asks for the
    // other door to be closed. "C" on 5 answers that it is already closed, as does "C" anywhere
    // when none is open.
    if (state.CommandLetter == "O" && state.OpenCompartment != 0)
        return state.OpenCompartment == compartment ? DoorAlreadyOpenMessage
                                                    : CloseOtherDoorFirstMessage;
    if (state.CommandLetter == "C" && state.OpenCompartment != compartment)
        return DoorAlreadyClosedMessage;
    return {};
}

// Does not check that the compartment is open; both callers make sure of that first.
void CloseDoor(ClosetState& state, ScreenServices& services, int compartment) {
    state.OpenCompartmentName.clear();
    state.OpenCompartment = 0;
    DrawClosedFront(state, services, compartment);
}

// Little hands: a click on another door shuts the open one first, with its own rattle,
// where the game would ask the player to close it.
void CloseOtherDoorForLittleHands(ClosetState& state, ScreenServices& services, int compartment) {
    const int open = state.OpenCompartment;
    const bool leftClick = IsLeftClick(state.KeyCode, state.KeyLetter);
    // An "O" that did not come from a left click still gets the usual message.
    if (!services.PlaysLittleHands() || !leftClick || state.CommandLetter != "O") return;
    // With none open there is no front to redraw, and a click on the open door itself goes on to
    // its refusal.
    if (open == 0 || open == compartment) return;
    CloseDoor(state, services, open);
    services.Screen.ResetViewport();
    DoorSound(state, services, state.SoundLevel, DoorRattles);
}

} // namespace

void RunDoorStep(ClosetState& state, ScreenServices& services) {
    const int compartment = state.PointedCompartment;
    // Keeps the table indexes in range. A 0 from the pointing step ends here, and any message that
    // step left stays in place.
    if (compartment < 1 || compartment > CompartmentCount) return;
    if (state.CommandLetter != "O" && state.CommandLetter != "C") return;
    CloseOtherDoorForLittleHands(state, services, compartment);
    // Must follow the little-hands closing: that sets OpenCompartment to 0, so the "O" is no
    // longer refused.
    const std::string refusal = Refusal(state, compartment);
    if (refusal.empty() && state.CommandLetter == "O") {
        OpenDoor(state, services, compartment);
    } else if (refusal.empty() && state.CommandLetter == "C") {
        CloseDoor(state, services, compartment);
    }
    // Stands before the refusal's return so that both outcomes leave the viewport reset.
    services.Screen.ResetViewport();
    if (!refusal.empty()) {
        state.MessageText = refusal;
        return;
    }
    // True only after a successful "O", since a successful "C" has just set OpenCompartment to 0.
    if (state.OpenCompartment == compartment) PrintLabel(state, services, compartment);
    DoorSound(state, services, state.SoundLevel, DoorRattles);
}

} // namespace garmentia
