#pragma once
// Little hands: the closet's command bar as buttons. A left click with the pointer over a
// word does what its letter does: "Be an Artist" starts the artist mode, "Close" closes the
// open compartment; "Open doors", "Get out" and "Put away" (and "Close" with every door
// shut) need a place, so the word lights up and the next left click in the closet carries
// the letter out there, as the key would with the pointer on that place.
#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia {

// The letter of the bar word the pointer is over, '\0' when it is over none.
char BarLetterUnderPointer(const GameState& state);

// Carries out the bar word `letter` (the pointer erased). "A" is left to the main loop as
// the letter's command; false then, true when the word was dealt with here.
bool RunBarWord(GameState& state, ScreenServices& services, char letter);

// Turns the left click just read into the armed letter's key, if a word is armed; the word
// goes dark again.
void TakeArmedLetter(GameState& state, ScreenServices& services);

} // namespace garmentia
