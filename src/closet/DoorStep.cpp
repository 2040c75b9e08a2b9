#include "closet/DoorStep.h"

#include <string>

#include "closet/ClosedFront.h"
#include "closet/CompartmentItems.h"
#include "closet/DoorSound.h"
#include "common/ErrorTrap.h"
#include "drawing/ClothingKinds.h"

namespace garmentia {
namespace {

constexpr int DoorRattles = 2; // a door or drawer rattles twice as it moves

void OpenDoor(ClosetState& state, ScreenServices& services, int compartment) {
    const auto index = static_cast<std::size_t>(compartment);
    const CompartmentLayout& layout = CompartmentLayouts[index];
    state.OpenCompartmentName = std::string(ClothingKinds[index - 1].Label);
    state.OpenCompartment = compartment;
    const int border = layout.Front == FrontType::DoubleDoor ? ClosetLineAttribute : -1;
    ClearRectangle(state, services, layout.Interior, border);
    DrawCompartmentItems(state, services, compartment);
}

void PrintLabel(ClosetState& state, ScreenServices& services, int compartment) {
    const TextCell cell = CompartmentLayouts[static_cast<std::size_t>(compartment)].LabelCell;
    services.Screen.SetColour(state.ColourSchemes[0].Foreground, -1);
    Guard(state, services.Screen.Locate(cell.Row, cell.Column));
    services.Screen.Print(state.OpenCompartmentName, false);
}

// The message "O" or "C" gives on compartment k, or empty when it can be carried out.
std::string Refusal(const ClosetState& state, int compartment) {
    if (state.CommandLetter == "O" && state.OpenCompartment != 0)
        return state.OpenCompartment == compartment ? DoorAlreadyOpenMessage
                                                    : CloseOtherDoorFirstMessage;
    if (state.CommandLetter == "C" && state.OpenCompartment != compartment)
        return DoorAlreadyClosedMessage;
    return {};
}

} // namespace

void RunDoorStep(ClosetState& state, ScreenServices& services) {
    const int compartment = state.PointedCompartment;
    if (compartment < 1 || compartment > CompartmentCount) return;
    if (state.CommandLetter != "O" && state.CommandLetter != "C") return;
    const std::string refusal = Refusal(state, compartment);
    if (refusal.empty() && state.CommandLetter == "O") {
        OpenDoor(state, services, compartment);
    } else if (refusal.empty() && state.CommandLetter == "C") {
        state.OpenCompartmentName.clear();
        state.OpenCompartment = 0;
        DrawClosedFront(state, services, compartment);
    }
    services.Screen.ResetViewport();
    if (!refusal.empty()) {
        state.MessageText = refusal;
        return;
    }
    if (state.OpenCompartment == compartment) PrintLabel(state, services, compartment);
    DoorSound(state, services, state.SoundLevel, DoorRattles);
}

} // namespace garmentia
