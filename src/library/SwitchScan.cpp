/*
 * Turns key and button presses into steps and choices over a list of targets, for play with one or
 * two switches. The scan loop reads the input, draws the highlight and returns the chosen target;
 * the key meanings live in one function that the leave question also uses. Drawing is by
 * exclusive-or, so the same call shows and erases, and calls must come in pairs with nothing
 * redrawn beneath them between. The id of the last target acted on stays in the library state and
 * decides where the next scan begins.
 */
#include "library/SwitchScan.h"

#include <cmath>
#include <string>

#include "common/ErrorTrap.h"
#include "input/PointerBounds.h"
#include "library/BarWords.h"
#include "library/KeyReader.h"
#include "library/PictureKey.h"
#include "library/SoundKey.h"

namespace garmentia {
namespace {

constexpr int FrameInverse = 15; // every attribute turns into another: seen on every colour
constexpr int FrameRings = 2;
constexpr int EnterCode = 13;
constexpr double LeaveAnswerIntervals = 2.0;

// Inverting twice restores the pixel: 3 becomes 12, then 3 again. A negative reading means there
// is no pixel to change, and the point is left alone.
void InvertPoint(Display& screen, Point at) {
    const int attribute = screen.ReadPoint(at);
    if (attribute >= 0) screen.SetPoint(at, attribute ^ FrameInverse);
}

// Two rings just outside the thing; each pixel is inverted once, so a second call undoes it.
void ToggleFrame(Display& screen, Point from, Point to) {
    for (int ring = 1; ring <= FrameRings; ++ring) {
        const int left = from.X - ring, right = to.X + ring;
        const int top = from.Y - ring, bottom = to.Y + ring;
        for (int x = left; x <= right; ++x) {
            InvertPoint(screen, {x, top});
            InvertPoint(screen, {x, bottom});
        }
        // The rows above already inverted the corners, so the sides leave them out; a second
        // inversion would make them vanish.
        for (int y = top + 1; y < bottom; ++y) {
            InvertPoint(screen, {left, y});
            InvertPoint(screen, {right, y});
        }
    }
}

// Draws or erases, depending on what is there. To erase, pass the same target and pointer image as
// when drawing.
void ToggleHighlight(LibraryState& state, ScreenServices& services, const ScanTarget& target,
                     const ImageBlock& pointer) {
    ToggleFrame(services.Screen, target.FrameFrom, target.FrameTo);
    Guard(state, services.Screen.PutImage(target.At, pointer, RasterOp::Xor));
}

// One look at the keys and buttons, with the window's picture key (when a target is framed,
// the picture is kept without its frame and pointer, as the game's own picture) and sound key.
SwitchPress ReadSwitches(LibraryState& state, ScreenServices& services, const ImageBlock* pointer,
                         const ScanTarget* target) {
    const KeyPress key = ReadLastKey(state, services);
    // The frame is lifted before the picture is taken and put back after, while the pointer is
    // left to TakePictureIfAsked. The leave question passes null for both, so the picture key is
    // not acted on there.
    if (pointer != nullptr && target != nullptr && services.Keys.PictureRequested()) {
        ToggleFrame(services.Screen, target->FrameFrom, target->FrameTo);
        TakePictureIfAsked(state, services, *pointer, target->At);
        ToggleFrame(services.Screen, target->FrameFrom, target->FrameTo);
    }
    SwitchSoundIfAsked(state, services);
    return SwitchPressOf(services, key.Code, key.Upper);
}

constexpr int CellSize = 8;

} // namespace

// Rows and columns count from 1 and the corners are inclusive pixels: row 2, columns 3 to 5 gives
// (16, 8) to (39, 15).
ScanTarget TextCellsTarget(int row, int firstColumn, int lastColumn, Point at, int id) {
    return {at,
            {(firstColumn - 1) * CellSize, (row - 1) * CellSize},
            {lastColumn * CellSize - 1, row * CellSize - 1},
            id};
}

std::optional<ScanTarget> BarWordTarget(std::string_view bar, char letter, int id) {
    const BarColumns columns = BarWordColumns(bar, CommandBarColumn, letter);
    if (columns.First == 0) return std::nullopt;
    // A word in columns 10 to 13 has middle column 11, and the pointer goes to x = 84, half a cell
    // into it.
    const int middle = (columns.First + columns.Last) / 2;
    return TextCellsTarget(CommandBarRow, columns.First, columns.Last,
                           {(middle - 1) * CellSize + CellSize / 2, PointerBottom}, id);
}

SwitchPress SwitchPressOf(const ScreenServices& services, int keyCode, int upperCode) {
    if (keyCode == 0) return SwitchPress::None;
    if (keyCode == EscKey) return SwitchPress::Leave;
    // Esc is tested before this line, so it leaves in either way of playing. Below it, with two
    // switches, keys other than the ones named do nothing.
    if (services.Switch.Switches != 2) return SwitchPress::Act;
    if (keyCode == ' ' || IsRightClick(keyCode, upperCode)) return SwitchPress::Step;
    if (keyCode == EnterCode) return SwitchPress::Act; // the Enter key and the left button
    return SwitchPress::None;
}

// Matches by id rather than position, as the list may differ from one round to the next; if an id
// occurs twice, the first one wins.
std::size_t ScanStart(const LibraryState& state, const std::vector<ScanTarget>& targets) {
    for (std::size_t index = 0; index < targets.size(); ++index)
        if (targets[index].Id == state.Library.SwitchTargetId) return index;
    return 0;
}

// At the top of each pass exactly targets[index] is highlighted. Each change of index is therefore
// wrapped in an erase and a draw, and each return erases first.
ScanChoice ScanUntilPressed(LibraryState& state, ScreenServices& services,
                            const std::vector<ScanTarget>& targets, const ImageBlock& pointer) {
    std::size_t index = ScanStart(state, targets);
    ToggleHighlight(state, services, targets[index], pointer);
    double shownAt = services.Elapsed();
    int switches = services.Switch.Switches;
    for (;;) {
        SwitchPress press = ReadSwitches(state, services, &pointer, &targets[index]);
        if (services.Switch.Switches == 0) {
            ToggleHighlight(state, services, targets[index], pointer);
            return {index, SwitchPress::None};
        }
        // Another way of playing begins where a round begins, not wherever the scan of the
        // old one had got to.
        if (services.Switch.Switches != switches) {
            // The press read in this pass is dropped, since it was made under the old way of
            // playing.
            switches = services.Switch.Switches;
            ToggleHighlight(state, services, targets[index], pointer);
            index = ScanStart(state, targets);
            ToggleHighlight(state, services, targets[index], pointer);
            shownAt = services.Elapsed();
            continue;
        }
        const bool oneSwitch = services.Switch.Switches == 1;
        // A real press wins over a step that falls due in the same pass. With two switches time
        // alone never steps.
        if (press == SwitchPress::None && oneSwitch &&
            services.Elapsed() - shownAt >= services.Switch.ScanSeconds)
            press = SwitchPress::Step;
        if (press == SwitchPress::Act || press == SwitchPress::Leave) {
            ToggleHighlight(state, services, targets[index], pointer);
            // Remembered for ScanStart in the next round; a scan ended by switch play going off
            // leaves the old id.
            state.Library.SwitchTargetId = targets[index].Id;
            return {index, press};
        }
        if (press == SwitchPress::None) services.Yield(); // nothing to do until a press or a step
        if (press != SwitchPress::Step) continue;
        ToggleHighlight(state, services, targets[index], pointer);
        // Wraps round: with three targets, 2 is followed by 0. An empty list would divide by zero
        // here.
        index = (index + 1) % targets.size();
        ToggleHighlight(state, services, targets[index], pointer);
        shownAt = services.Elapsed();
    }
}

bool AnswerLeaveBySwitch(LibraryState& state, ScreenServices& services, Point from, Point to) {
    ToggleFrame(services.Screen, from, to);
    // Fixed once at the start: with ScanSeconds at 1.5 the answer is awaited for 3 seconds.
    const double until = services.Elapsed() + LeaveAnswerIntervals * services.Switch.ScanSeconds;
    SwitchPress press = SwitchPress::None;
    // The deadline counts only with one switch. Running out leaves press at None, and a Step also
    // ends the loop; both return false, which means play on.
    while (press == SwitchPress::None &&
           (services.Switch.Switches != 1 || services.Elapsed() < until)) {
        press = ReadSwitches(state, services, nullptr, nullptr);
        if (press == SwitchPress::None) services.Yield();
    }
    ToggleFrame(services.Screen, from, to);
    return press == SwitchPress::Act || press == SwitchPress::Leave;
}

} // namespace garmentia
