#include "closet/ClosetCommands.h"

#include "closet/DoorStep.h"
#include "closet/PointingStep.h"
#include "clothing/GetAndPut.h"
#include "clothing/WornLists.h"
#include "library/KeyReader.h"

namespace garmentia {
void RunClosetDispatch(ClosetState& state, ScreenServices& services) {
    RunPointingStep(state, services);
    if (state.PointedCompartment == 0) return;
    // A left click works the door it is on: closes the open one, tries to open any other.
    if (IsLeftClick(state.KeyCode, state.KeyLetter))
        state.CommandLetter = state.PointedCompartment == state.OpenCompartment ? "C" : "O";
    if (state.CommandLetter == "C" || state.CommandLetter == "O") RunDoorStep(state, services);
    // Little hands: a click on another garment of a kind the figure wears takes the worn one
    // off and puts the clicked one on, each with its sound, rather than leaving it bare.
    const bool changing =
        services.PlaysLittleHands() && state.CommandLetter == "P" &&
        PointsAtAnotherItem(state, services, state.PointedCompartment, state.OpenCompartment);
    RunGetAndPutStep(state, services, state.PointedCompartment, state.OpenCompartment);
    if (!changing) return;
    const WornList* list = ServedList(state, state.PointedCompartment, state.OpenCompartment);
    if (list == nullptr || WornItemOf(*list, state.PointedCompartment) >= 0) return;
    state.CommandLetter = "G";
    RunGetAndPutStep(state, services, state.PointedCompartment, state.OpenCompartment);
}

} // namespace garmentia
