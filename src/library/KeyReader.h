#pragma once
// The key readers. Each reports four values into the caller's variables: the key text (as
// read: empty, one character, or the second byte of a two-byte key), the key code (the
// character code, 255 + the second byte for two-byte keys, 0 for none), the upper-case
// code and the digit. With a mouse, a press arrives as a key: left 13/"Y", right 32/"N",
// middle 13/"X", left and right together 27/Esc.
#include <string>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr int IdleUpperCode = 95; // "_": what an idle poll leaves in the upper-case code

// What the key reader makes of the mouse buttons: a key code and an upper-case code.
inline constexpr int LeftButtonCode = 13, LeftButtonLetter = 'Y';
inline constexpr int MiddleButtonLetter = 'X';
inline constexpr int RightButtonCode = ' ', RightButtonLetter = 'N';

inline bool IsLeftClick(int keyCode, int upperCode) {
    return keyCode == LeftButtonCode && upperCode == LeftButtonLetter;
}
inline bool IsRightClick(int keyCode, int upperCode) {
    return keyCode == RightButtonCode && upperCode == RightButtonLetter;
}

// One key report without waiting. The upper-case code and the digit keep the caller's
// values where a key does not set them (control characters, two-byte keys).
void PollKey(LibraryState& state, ScreenServices& services, std::string& keyText, int& keyCode,
             int& upperCode, int& digit);

// Polls until a key (or a mouse press) is reported.
void WaitForAnyKey(LibraryState& state, ScreenServices& services, std::string& keyText,
                   int& keyCode, int& upperCode, int& digit);

// Drains the keyboard and reports the last key that was pending, or "" and three zeros.
void ReadLastKey(LibraryState& state, ScreenServices& services, std::string& keyText, int& keyCode,
                 int& upperCode, int& digit);

// Prints " (Y/n)?   " (" (y/N)?   " when no is the default) at the cursor and shows the
// cursor on the answer's place.
void ShowYesNoPrompt(LibraryState& state, ScreenServices& services, bool noByDefault);

// Asks " (Y/n)?   " (" (y/N)?   " when the answer is "N" on entry) at the cursor and waits
// for Y, N, Enter or Esc; the answer becomes the character of the upper-case code.
void AskYesNo(LibraryState& state, ScreenServices& services, std::string& answer, int& upperCode,
              int& keyCode);

// Waits for a key. A key text of two or more characters on entry lists the allowed keys
// (compared in capitals); Enter and Esc always end the wait. The accepted key is echoed when
// it is a printable one-byte key.
void WaitForKeyIn(LibraryState& state, ScreenServices& services, std::string& keyText, int& keyCode,
                  int& upperCode, int& digit);

} // namespace garmentia
