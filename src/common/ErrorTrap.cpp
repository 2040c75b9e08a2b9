/*
 * Sorts an error number into ignored, thrown or recorded; success leaves an earlier ErrorCode
 * standing.
 */
#include "common/ErrorTrap.h"

#include "platform/Errors.h"

namespace garmentia {

int Guard(SharedState& state, int errorNumber) {
    if (errorNumber == NoError) return NoError;
    if (!state.Trap.On()) throw GameEnded(1, ErrorReport(errorNumber));
    state.ErrorCode = errorNumber;
    return errorNumber;
}

} // namespace garmentia
