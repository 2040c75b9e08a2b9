#include "closet/ClosetCommands.h"

#include "closet/DoorStep.h"
#include "closet/PointingStep.h"
#include "clothing/GetAndPut.h"
#include "library/KeyReader.h"

namespace garmentia {
void RunClosetDispatch(ClosetState& state, ScreenServices& services) {
    RunPointingStep(state, services);
    if (state.PointedCompartment == 0) return;
    // A left click works the door it is on: closes the open one, tries to open any other.
    if (IsLeftClick(state.KeyCode, state.KeyLetter))
        state.CommandLetter = state.PointedCompartment == state.OpenCompartment ? "C" : "O";
    if (state.CommandLetter == "C" || state.CommandLetter == "O") RunDoorStep(state, services);
    RunGetAndPutStep(state, services, state.PointedCompartment, state.OpenCompartment);
}

} // namespace garmentia
