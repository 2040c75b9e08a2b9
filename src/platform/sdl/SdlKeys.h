#pragma once
// Desktop keys into the PC key buffer. Printable characters arrive as text (so the
// desktop's layout and shift state decide them); the keys that have no character, or
// whose PC code differs from the desktop's, go through one table.
#include <SDL.h>

#include <string>

#include "platform/Keyboard.h"

namespace garmentia {

// Queues the key a key-down event stands for and returns it; "" when the key means nothing
// here (its character, if any, comes with the text event).
std::string PushKeyDown(const SDL_Keysym& key, bool repeat, Keyboard& keys);

// Queues the characters of a text event that the PC keyboard can type (plain ASCII), and
// returns them.
std::string PushTypedText(const char* utf8, Keyboard& keys);

// The BIOS-style shift flags of the current modifier state; `insertOn` is bit 7.
int ShiftFlagsOf(SDL_Keymod modifiers, bool insertOn);

} // namespace garmentia
