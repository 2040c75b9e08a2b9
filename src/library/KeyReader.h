#pragma once
// The key readers. Each returns a key report (KeyPress below). With a mouse, a press
// arrives as a key: left 13/"Y", right 32/"N", middle 13/"X", left and right together
// 27/Esc.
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

// One key report. Text as read: empty, one character, or the second byte of a two-byte
// key; Code the character code, 255 + the second byte for a two-byte key, 0 for none; Upper
// the upper-case code; Digit the value of a digit key.
struct KeyPress {
    std::string Text;
    int Code = 0;
    int Upper = 0;
    int Digit = 0;
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// One key report without waiting. The game relies on the report before (`last`, the
// caller's variables): a key that sets no upper-case code or digit (control characters,
// two-byte keys) keeps last's, so Enter reads as the letter before it.
KeyPress PollKey(LibraryState& state, ScreenServices& services, const KeyPress& last);

// Polls until a key (or a mouse press) is reported; `last` as for PollKey.
KeyPress WaitForAnyKey(LibraryState& state, ScreenServices& services, const KeyPress& last);

// Drains the keyboard and reports the last key that was pending, or "" and three zeros.
KeyPress ReadLastKey(LibraryState& state, ScreenServices& services);

// Prints " (Y/n)?   " (" (y/N)?   " when no is the default) at the cursor and shows the
// cursor on the answer's place.
void ShowYesNoPrompt(LibraryState& state, ScreenServices& services, bool noByDefault);

// The answer of AskYesNo, the character of the upper-case code of the key that ended the
// wait, and that key.
struct YesNoAnswer {
    std::string Answer;
    KeyPress Key;
};

// Asks " (Y/n)?   " (" (y/N)?   " when `answer` is "N") at the cursor and waits for Y, N,
// Enter or Esc. The game relies on the caller's upper-case code: Enter answers with it.
YesNoAnswer AskYesNo(LibraryState& state, ScreenServices& services, const std::string& answer,
                     int upperCode);

// Waits for a key. `allowed`, when it has two or more characters, lists the keys taken
// (compared in capitals); Enter and Esc always end the wait. The accepted key is echoed when
// it is a printable one-byte key. `last` as for PollKey.
KeyPress WaitForKeyIn(LibraryState& state, ScreenServices& services, const std::string& allowed,
                      const KeyPress& last);

} // namespace garmentia
