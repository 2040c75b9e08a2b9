#pragma once
// Queries and settings of the machine beneath the game: operating-system version, keyboard
// shift flags and repeat rate, display adapter, and a word split into bit flags.
#include <cstdint>
#include <span>
#include <string>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// major = the low 7 bits of AL; second = AX as a signed number / 2048, rounded down.
void GetDosVersion(ScreenServices& services, int& major, int& second);

// The BIOS shift flags as the AX register (flags in the low byte).
void GetShiftFlags(ScreenServices& services, int& flags);

// Sends the typematic command and the rate byte to the keyboard controller. A controller
// that refuses gets the apology on row 24 and the rate becomes 44.
void SetTypematicRate(LibraryState& state, ScreenServices& services, int& rate);

// "EGA" for the colour text mode ("CGA" when the palette cannot be set), "MONO" otherwise;
// then shows text pages 1, 2, ... until one fails and ends on the text screen, page 0.
void DetectAdapter(LibraryState& state, ScreenServices& services, std::string& adapterName);

// flags[k] = bit k-1 of the value for k = 1..16; flags[0] is not touched.
void WordToBits(std::int16_t value, std::span<int, 17> flags);

} // namespace garmentia
