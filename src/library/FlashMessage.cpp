/*
 * Flashes one centred line on a row and looks for input between the showings. The mouse position
 * is taken once at the start; after that, a showing prints, waits, blanks the text and polls.
 * WaitGivingWay does the waiting: a plain Delay normally, but for little hands a loop that looks
 * for input without taking it. When that loop gives way, the function returns before PollKey, so
 * the key or click stays for the caller.
 */
#include "library/FlashMessage.h"

#include <cstdlib>

#include "input/MouseDriver.h"
#include "library/KeyReader.h"
#include "library/Messages.h"
#include "library/MusicEffects.h"
#include "library/TextLines.h"
#include "library/Timing.h"

namespace garmentia {
namespace {

constexpr int Showings = 3;
constexpr int MouseMoveLimit = 10;

int MouseX(LibraryState& state, ScreenServices& services) {
    return MouseGetPosition(state, services).X;
}

bool InputWaiting(LibraryState& state, ScreenServices& services) {
    if (!services.Keys.Empty()) return true;
    return state.MousePresent != 0 && MouseButtonsHeld(state, services) != 0;
}

// As Delay, but for little hands: true, at once, when a key or a button comes meanwhile.
bool WaitGivingWay(LibraryState& state, ScreenServices& services, FixedSeconds duration) {
    if (!services.PlaysLittleHands()) {
        Delay(services, duration);
        return false;
    }
    // Units go back to seconds to compare with the clock: 1.5_sec is 15000 units, which gives 1.5.
    const double end = services.Elapsed() + static_cast<double>(duration.TenThousandths) /
                                                static_cast<double>(FixedSeconds::PerSecond);
    while (services.Elapsed() < end) {
        services.PollInput();
        if (InputWaiting(state, services)) return true;
        services.Yield();
    }
    return false;
}

} // namespace

void FlashMessage(LibraryState& state, ScreenServices& services, int width, const std::string& text,
                  int row, float level, int colour) {
    const int startX = MouseX(state, services);
    AlertSound(state, services, level);
    const int column = MessageColumn(width, static_cast<int>(text.size()));
    // Two blanks more than the text, to cover the one printed on either side of it.
    const std::string blankLine(text.size() + 2, ' ');
    KeyPress key;
    for (int showing = 1; showing <= Showings; ++showing) {
        services.Screen.SetColour(colour, -1);
        PlaceCursor(state, services, row, column, false);
        services.Screen.Print(" " + text + " ", false);
        const bool gaveWay = WaitGivingWay(state, services, 1.5_sec);
        PlaceCursor(state, services, row, column, false);
        services.Screen.Print(blankLine, false);
        if (gaveWay) return;
        key = PollKey(state, services, key);
        // Measured from the start and not from the previous showing, so slow drift adds up; 10
        // pixels still go on, 11 end it.
        if (std::abs(MouseX(state, services) - startX) > MouseMoveLimit || key.Code != 0) return;
        if (showing < Showings && WaitGivingWay(state, services, 0.1_sec)) return;
    }
}

} // namespace garmentia
