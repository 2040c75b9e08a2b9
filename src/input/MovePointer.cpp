/*
 * Works out the pointer's next place from one key code or, on an idle poll, from the mouse. The
 * key is looked up in a table of moves, then the mouse is either read or moved along, and the
 * result is clamped to the screen last. The caller's position comes in and goes out by value;
 * nothing is kept here between calls.
 */
#include "input/MovePointer.h"

#include <algorithm>

#include "input/MouseDriver.h"

namespace garmentia {
namespace {

constexpr int CtrlStepX = 20, CtrlStepY = 15;

// Both kinds of move are added together, so each row leaves one pair at zero: plain keys the fixed
// one, Ctrl keys the steps.
struct KeyMove {
    int Key;
    int StepsX, StepsY; // multiples of the step
    int FixedX, FixedY; // Ctrl keys move by fixed amounts
};

constexpr KeyMove KeyMoves[] = {
    {327, 0, -1, 0, 0},
    {335, 0, 1, 0, 0}, // Up, Down
    {330, -1, 0, 0, 0},
    {332, 1, 0, 0, 0}, // Left, Right
    {326, -1, -1, 0, 0},
    {328, 1, -1, 0, 0}, // Home, PgUp
    {334, -1, 1, 0, 0},
    {336, 1, 1, 0, 0}, // End, PgDn
    {396, 0, 0, 0, -CtrlStepY},
    {400, 0, 0, 0, CtrlStepY}, // Ctrl+Up, Ctrl+Down
    {370, 0, 0, -CtrlStepX, 0},
    {371, 0, 0, CtrlStepX, 0}, // Ctrl+Left, Ctrl+Right
    {374, 0, 0, -CtrlStepX, -CtrlStepY},
    {387, 0, 0, CtrlStepX, -CtrlStepY}, // Ctrl+Home, Ctrl+PgUp
    {372, 0, 0, -CtrlStepX, CtrlStepY},
    {373, 0, 0, CtrlStepX, CtrlStepY}, // Ctrl+End, Ctrl+PgDn
};

} // namespace

PointerMove MovePointer(InputState& state, ScreenServices& services, int key, int step, Point at) {
    if (step == 0) step = 1;
    PointerMove move{at, MovedByKey};
    const auto* keyMove = std::find_if(std::begin(KeyMoves), std::end(KeyMoves),
                                       [key](const KeyMove& m) { return m.Key == key; });
    if (keyMove == std::end(KeyMoves)) {
        move.Result = NotAMovementKey;
    } else {
        move.At.X += keyMove->StepsX * step + keyMove->FixedX;
        move.At.Y += keyMove->StepsY * step + keyMove->FixedY;
    }
    if (state.MousePresent != 0) {
        if (key == 0) {
            const Point mouse = MouseGetPosition(state, services);
            // Key 0 has no row in the table, so move.At is still `at` here; an unmoved mouse
            // leaves the result at NotAMovementKey.
            if (mouse != move.At) move = {mouse, FollowedMouse};
        } else if (key > 255) {
            // Two-byte keys without a row come here too and put the mouse at `at`.
            MouseSetPosition(state, services, move.At.X, move.At.Y);
        }
    }
    // Ctrl+End from (630, 340) gives (610, 355) and ends at (610, 349).
    move.At = {std::clamp(move.At.X, 0, Display::LastX), std::clamp(move.At.Y, 0, Display::LastY)};
    return move;
}

} // namespace garmentia
