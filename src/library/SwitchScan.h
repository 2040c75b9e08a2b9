#pragma once
// Switch play's highlight: a frame, drawn with exclusive-or as the pointer is (so neither
// page ever keeps it), around one of the things a child can act on, with the pointer moved
// onto it, so that acting is a left click there. The highlight steps through the targets in
// the order given; with one switch every scan interval, with two at each press of the
// stepping switch.
#include <optional>
#include <string_view>
#include <vector>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

struct ScanTarget {
    Point At;                 // where the pointer goes
    Point FrameFrom, FrameTo; // the thing's corners; the frame lies just outside them
    int Id = 0;               // names the same thing from one command to the next
};

// The word of a command or menu bar whose letter is `letter`, as a target: the pointer at
// its lowest in the word's middle column, which is a click on the word. Nothing when the
// bar has no such word.
std::optional<ScanTarget> BarWordTarget(std::string_view bar, char letter, int id);

// The text cells of row `row`, columns first-last, as a target's corners.
ScanTarget TextCellsTarget(int row, int firstColumn, int lastColumn, Point at, int id);

// What a press of the switches means.
enum class SwitchPress { None, Step, Act, Leave };

// The press that the key just read stands for. One switch: every key and button acts (Esc
// still leaves); two: Space and the right button step, Enter and the left button act.
SwitchPress SwitchPressOf(const ScreenServices& services, int keyCode, int upperCode);

// Where the highlight starts among `targets`: on the thing acted on last, while it is still
// there, else on the first.
std::size_t ScanStart(const LibraryState& state, const std::vector<ScanTarget>& targets);

struct ScanChoice {
    std::size_t Target = 0;
    SwitchPress Press = SwitchPress::Act; // Act or Leave; None: switch play was switched off
};

// Shows the highlight from ScanStart with `pointer` on it, steps it until a press acts or
// leaves (or switch play is switched off), and returns the target then highlighted, with the
// frame and the pointer erased.
// The picture and sound keys work meanwhile. `targets` must not be empty.
ScanChoice ScanUntilPressed(LibraryState& state, ScreenServices& services,
                            const std::vector<ScanTarget>& targets, const ImageBlock& pointer);

// The leave question's answer in switch play: one switch leaves with a press within two
// scan intervals, and plays on without; two switches leave with the acting one and play on
// with the stepping one. The question stands framed meanwhile (corners given).
bool AnswerLeaveBySwitch(LibraryState& state, ScreenServices& services, Point from, Point to);

} // namespace garmentia
