/*
 * Asks the machine about itself or sets it, with results handed back through the caller's
 * variables. The functions do not depend on one another. Where no direct query serves,
 * DetectAdapter finds out by trying: it sets the palette and then the text pages, so calling it
 * changes the screen.
 */
#include "library/MachineQueries.h"

#include <cmath>

#include "common/ErrorTrap.h"
#include "library/Messages.h"
#include "library/Palettes.h"
#include "library/Timing.h"
#include "platform/Errors.h"

namespace garmentia {
namespace {

constexpr int TypematicCommand = 0xF3;
constexpr int FallbackRate = 44;
constexpr int ColourTextMode = 3;

} // namespace

void GetDosVersion(ScreenServices& services, int& major, int& second) {
    const int ax = services.DosVersion();
    major = ax & 0x7F;
    // AX counts as signed, so values from 0x8000 up give a negative result: 0x1E03 is 7683 and
    // gives 3, while 0xF800 is -2048 and gives -1.
    const int signedAx = static_cast<std::int16_t>(static_cast<std::uint16_t>(ax));
    second = static_cast<int>(std::floor(signedAx / 2048.0));
}

void GetShiftFlags(ScreenServices& services, int& flags) {
    flags = services.Keys.ShiftFlags;
}

void SetTypematicRate(LibraryState& state, ScreenServices& services, int& rate) {
    services.Keys.Clear();
    Delay(services, 0.5_sec);
    int error = services.KeyboardControllerWrite(TypematicCommand);
    Delay(services, 0.1_sec);
    // The rate byte goes out only after the command was accepted; a refusal of either one leads to
    // the apology below.
    if (error == NoError) {
        error = services.KeyboardControllerWrite(rate);
        Delay(services, 0.5_sec);
    }
    if (error == NoError) return;
    ShowMessage(state, services, ScreenColumns, "< Sorry!  Unable to use non-standard keyboard! >",
                24, state.SoundLevel, 5.0f);
    rate = FallbackRate;
}

void DetectAdapter(LibraryState& state, ScreenServices& services, std::string& adapterName) {
    if (services.VideoMode() == ColourTextMode)
        adapterName = SetDisplayPalette(services, state.PaletteMap) ? "EGA" : "CGA";
    else
        adapterName = "MONO";
    // An EGA has at most eight text pages; stop there even if the display would go on.
    for (int page = 1;
         page < 8 && services.Screen.SetTextMode(Display::WideTextColumns, 0, page) == NoError;
         ++page) {
    }
    Guard(state, services.Screen.SetTextMode(Display::WideTextColumns, 0, 0));
}

void WordToBits(std::int16_t value, std::span<int, 17> flags) {
    // Unsigned before shifting, so the sign bit is an ordinary bit: 5 sets flags 1 and 3, and -1
    // sets all of 1 to 16.
    const auto bits = static_cast<std::uint16_t>(value);
    for (std::size_t k = 1; k <= 16; ++k)
        flags[k] = static_cast<int>((bits >> (k - 1)) & 1U);
}

} // namespace garmentia
