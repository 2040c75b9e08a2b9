/*
 * Turns keyboard input and mouse buttons into one kind of key report, and builds the waiting
 * readers and prompts on it. PollKey is the base: it starts from the caller's last report, so the
 * fields a key does not set carry over. The waiting readers therefore feed their own report back
 * into the next poll. A Code of 0 is the sign of an idle poll that they test for.
 */
#include "library/KeyReader.h"

#include "common/ErrorTrap.h"
#include "input/MouseDriver.h"
#include "platform/Capitals.h"

namespace garmentia {
namespace {

constexpr int EnterCode = 13;
constexpr int LastControlCode = 26;

struct MouseKey {
    int Mask, KeyCode, UpperCode;
};
constexpr MouseKey MouseKeys[] = {{1, LeftButtonCode, LeftButtonLetter},
                                  {2, RightButtonCode, RightButtonLetter},
                                  {3, EscKey, EscKey},
                                  {4, LeftButtonCode, MiddleButtonLetter}};

// A mouse press as a key; a button set outside the table leaves the idle report.
void ReadMouseAsKey(LibraryState& state, ScreenServices& services, KeyPress& key) {
    const int mask = MouseButtons(state, services).Mask;
    for (const MouseKey& mouseKey : MouseKeys) {
        if (mouseKey.Mask != mask) continue;
        key.Code = mouseKey.KeyCode;
        key.Upper = mouseKey.UpperCode;
    }
}

// Codes up to 26 leave Upper as it was. "a" (97) gives Code 97 and Upper 65; "7" gives Digit 7 and
// Upper 55; Enter changes Code alone.
void ReportOneByteKey(unsigned char character, KeyPress& key) {
    key.Code = character;
    if (character >= '0' && character <= '9') key.Digit = character - '0';
    if (key.Code > LastControlCode) key.Upper = key.Code;
    if (key.Upper >= 'a' && key.Upper <= 'z') key.Upper -= 'a' - 'A';
}

} // namespace

KeyPress PollKey(LibraryState& state, ScreenServices& services, const KeyPress& last) {
    KeyPress key{services.ReadKey(), last.Code, last.Upper, last.Digit};
    if (key.Text.empty()) {
        key.Digit = 0;
        key.Code = 0;
        key.Upper = IdleUpperCode;
        if (state.MousePresent != 0) {
            ReadMouseAsKey(state, services, key);
            // Text follows the mouse letter, so with a mouse an idle poll has the text "_" and not
            // an empty one. Test Code, not Text, to learn whether a key came.
            key.Text = std::string(1, static_cast<char>(key.Upper));
        }
    } else if (key.Text.size() == 1) {
        ReportOneByteKey(static_cast<unsigned char>(key.Text[0]), key);
    } else {
        // Text is cut first, so that its first character is now the second byte: a second byte of
        // 59 gives Code 314.
        key.Text = key.Text.substr(1, 1);
        key.Code = static_cast<unsigned char>(key.Text[0]) + 255;
    }
    return key;
}

KeyPress WaitForAnyKey(LibraryState& state, ScreenServices& services, const KeyPress& last) {
    KeyPress key = last;
    do {
        key = PollKey(state, services, key);
    } while (key.Code == 0);
    return key;
}

KeyPress ReadLastKey(LibraryState& state, ScreenServices& services) {
    // The pending report trails the polled one, so the idle report that ends the drain does not
    // overwrite the last real key.
    KeyPress polled, pending;
    for (;;) {
        polled = PollKey(state, services, polled);
        if (polled.Code == 0) return pending;
        pending = polled;
    }
}

void ShowYesNoPrompt(LibraryState& state, ScreenServices& services, bool noByDefault) {
    services.Screen.Print(noByDefault ? " (y/N)?   " : " (Y/n)?   ", false);
    // The prompt is ten characters long; two columns back from its end is the middle one of its
    // three closing blanks, which leaves a blank after the question mark.
    Guard(state,
          services.Screen.Locate(services.Screen.CursorRow(), services.Screen.CursorColumn() - 2));
    services.Screen.SetCursorVisible(true);
}

YesNoAnswer AskYesNo(LibraryState& state, ScreenServices& services, const std::string& answer,
                     int upperCode) {
    ShowYesNoPrompt(state, services, answer == "N");
    KeyPress key{answer, 0, upperCode, 0};
    do {
        key = PollKey(state, services, key);
    } while (key.Upper != 'N' && key.Upper != 'Y' && key.Code != EnterCode && key.Code != EscKey);
    YesNoAnswer reply{std::string(1, static_cast<char>(key.Upper)), key};
    // Enter and Esc end the wait without an echo. So does a left click, which has Enter's code; a
    // right click (32) prints its N.
    if (key.Code > EscKey) services.Screen.Print(reply.Answer, false);
    return reply;
}

KeyPress WaitForKeyIn(LibraryState& state, ScreenServices& services, const std::string& allowed,
                      const KeyPress& last) {
    // A list of one character counts as no list, and then any key is accepted.
    const std::string listed = allowed.size() >= 2 ? InCapitals(allowed) : std::string();
    KeyPress key = last;
    for (;;) {
        key = WaitForAnyKey(state, services, key);
        // Two-byte keys must not match the list by their second byte: one with second byte 72 has
        // Code 327 and is not taken for an "H".
        const bool oneByte = key.Code <= 255;
        const char capital = CapitalOf(key.Text[0]);
        const bool accepted = key.Code == EnterCode || key.Code == EscKey || listed.empty() ||
                              (oneByte && listed.find(capital) != std::string::npos);
        if (!accepted) continue;
        if (oneByte && key.Code > EscKey) services.Screen.Print(key.Text, false);
        return key;
    }
}

} // namespace garmentia
