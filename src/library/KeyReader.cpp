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
void ReadMouseAsKey(LibraryState& state, ScreenServices& services, int& keyCode, int& upperCode) {
    int left = 0, middle = 0, right = 0, mask = 0;
    MouseButtons(state, services, left, middle, right, mask);
    for (const MouseKey& key : MouseKeys) {
        if (key.Mask != mask) continue;
        keyCode = key.KeyCode;
        upperCode = key.UpperCode;
    }
}

void ReportOneByteKey(unsigned char character, int& keyCode, int& upperCode, int& digit) {
    keyCode = character;
    if (character >= '0' && character <= '9') digit = character - '0';
    if (keyCode > LastControlCode) upperCode = keyCode;
    if (upperCode >= 'a' && upperCode <= 'z') upperCode -= 'a' - 'A';
}

} // namespace

void PollKey(LibraryState& state, ScreenServices& services, std::string& keyText, int& keyCode,
             int& upperCode, int& digit) {
    keyText = services.ReadKey();
    if (keyText.empty()) {
        digit = 0;
        keyCode = 0;
        upperCode = IdleUpperCode;
        if (state.MousePresent != 0) {
            ReadMouseAsKey(state, services, keyCode, upperCode);
            keyText = std::string(1, static_cast<char>(upperCode));
        }
    } else if (keyText.size() == 1) {
        ReportOneByteKey(static_cast<unsigned char>(keyText[0]), keyCode, upperCode, digit);
    } else {
        keyText = keyText.substr(1, 1);
        keyCode = static_cast<unsigned char>(keyText[0]) + 255;
    }
}

void WaitForAnyKey(LibraryState& state, ScreenServices& services, std::string& keyText,
                   int& keyCode, int& upperCode, int& digit) {
    do {
        PollKey(state, services, keyText, keyCode, upperCode, digit);
    } while (keyCode == 0);
}

void ReadLastKey(LibraryState& state, ScreenServices& services, std::string& keyText, int& keyCode,
                 int& upperCode, int& digit) {
    std::string polledText;
    int polledCode = 0, polledUpper = 0, polledDigit = 0;
    keyText.clear();
    keyCode = upperCode = digit = 0;
    for (;;) {
        PollKey(state, services, polledText, polledCode, polledUpper, polledDigit);
        if (polledCode == 0) return;
        keyText = polledText;
        keyCode = polledCode;
        upperCode = polledUpper;
        digit = polledDigit;
    }
}

void ShowYesNoPrompt(LibraryState& state, ScreenServices& services, bool noByDefault) {
    services.Screen.Print(noByDefault ? " (y/N)?   " : " (Y/n)?   ", false);
    Guard(state,
          services.Screen.Locate(services.Screen.CursorRow(), services.Screen.CursorColumn() - 2));
    services.Screen.SetCursorVisible(true);
}

void AskYesNo(LibraryState& state, ScreenServices& services, std::string& answer, int& upperCode,
              int& keyCode) {
    ShowYesNoPrompt(state, services, answer == "N");
    int digit = 0;
    do {
        PollKey(state, services, answer, keyCode, upperCode, digit);
    } while (upperCode != 'N' && upperCode != 'Y' && keyCode != EnterCode && keyCode != EscKey);
    answer = std::string(1, static_cast<char>(upperCode));
    if (keyCode > EscKey) services.Screen.Print(answer, false);
}

void WaitForKeyIn(LibraryState& state, ScreenServices& services, std::string& keyText, int& keyCode,
                  int& upperCode, int& digit) {
    std::string allowed;
    if (keyText.size() >= 2) {
        allowed = InCapitals(keyText);
    }
    for (;;) {
        WaitForAnyKey(state, services, keyText, keyCode, upperCode, digit);
        const bool oneByte = keyCode <= 255;
        const char capital = CapitalOf(keyText[0]);
        const bool accepted = keyCode == EnterCode || keyCode == EscKey || allowed.empty() ||
                              (oneByte && allowed.find(capital) != std::string::npos);
        if (!accepted) continue;
        if (oneByte && keyCode > EscKey) services.Screen.Print(keyText, false);
        return;
    }
}

} // namespace garmentia
