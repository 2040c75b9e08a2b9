/*
 * Checks how keys and mouse buttons become KeyPress records, and how the prompts turn those into
 * answers. Keys are put in the buffer before the call or by an OnPoll hook while a routine waits;
 * PressMouse holds buttons for a number of polls. PollKey is given the previous report because
 * some fields carry over from it. The prompts are judged by what they return and by what they
 * leave on their screen row.
 */
#include "library/KeyReader.h"

#include "library/LibraryFixture.h"
#include "platform/Keyboard.h"

namespace garmentia {

// Has to stand in the namespace of KeyPress, outside the unnamed one, for the test library to find
// it when it prints a failed comparison.
void PrintTo(const KeyPress& r, std::ostream* out) {
    *out << "{\"" << r.Text << "\", " << r.Code << ", " << r.Upper << ", " << r.Digit << "}";
}

namespace {

using KeyReport = KeyPress;

class KeyReaderTest : public LibraryTest {
  protected:
    // Polls once after the report `before`.
    KeyReport Poll(KeyReport before = {"?", -1, -1, -1}) {
        return PollKey(state, services, before);
    }
    // A mouse that holds `mask` for the first `polls` device polls, then lets go.
    void PressMouse(int mask, int polls = 5) {
        state.MousePresent = 2;
        services.Mouse.Installed = true;
        // Polls are counted from this call, so the mouse can be pressed again later in a test;
        // with polls at 0 no button is ever down. The hook replaces any earlier one and copies its
        // values, as it outlives this call.
        const int from = backend.Polls;
        backend.OnPoll = [this, mask, polls, from](ScreenServices& s) {
            s.Mouse.ButtonMask = backend.Polls - from < polls ? mask : 0;
        };
    }
};

TEST_F(KeyReaderTest, PollKeyReportsKeysAsTheGameReadsThem) {
    EXPECT_EQ(Poll(), (KeyReport{"", 0, 95, 0}));
    Type("a");
    EXPECT_EQ(Poll(), (KeyReport{"a", 97, 65, -1}));
    Type("5");
    EXPECT_EQ(Poll(), (KeyReport{"5", 53, 53, 5}));
    Type("\x1b");
    EXPECT_EQ(Poll(), (KeyReport{"\x1b", 27, 27, -1}));
    // Control characters and two-byte keys leave the upper-case code and digit alone.
    Type("\r");
    EXPECT_EQ(Poll({"", 0, 78, 4}), (KeyReport{"\r", 13, 78, 4}));
    // The code of a two-byte key is its scan code plus 255. Up has scan code 72, which is also the
    // letter H, hence 327; Ctrl+Up has 141, hence 396.
    services.Keys.PushScanCode(ScanCode::Up);
    EXPECT_EQ(Poll({"", 0, 78, 4}), (KeyReport{"H", 327, 78, 4}));
    services.Keys.PushScanCode(ScanCode::CtrlUp);
    EXPECT_EQ(Poll().Code, 396);
}

TEST_F(KeyReaderTest, MousePressesArriveAsKeys) {
    struct Case {
        int Mask;
        KeyReport Expected;
    };
    // A button gives a letter together with the code of another key: left is Y with the code of
    // Enter, right is N with that of the space bar. Left and right together act as Esc, while
    // right and middle count as no key.
    for (const Case& c :
         {Case{1, {"Y", 13, 89, 0}}, Case{2, {"N", 32, 78, 0}}, Case{3, {"\x1b", 27, 27, 0}},
          Case{4, {"X", 13, 88, 0}}, Case{6, {"_", 0, 95, 0}}}) {
        SCOPED_TRACE(c.Mask);
        PressMouse(c.Mask, 0);
        Poll(); // arms the driver with no button down
        PressMouse(c.Mask);
        EXPECT_EQ(Poll(), c.Expected);
    }
    PressMouse(0);
    EXPECT_EQ(Poll(), (KeyReport{"_", 0, 95, 0})); // a mouse with no button down
}

TEST_F(KeyReaderTest, ReadLastKeyDrainsTheBuffer) {
    // An empty buffer gives zeros throughout, whereas PollKey reports 95 as the upper-case code.
    EXPECT_EQ(ReadLastKey(state, services), (KeyReport{"", 0, 0, 0}));
    Type("abc");
    EXPECT_EQ(ReadLastKey(state, services), (KeyReport{"c", 99, 67, 0}));
    EXPECT_TRUE(services.Keys.Empty());
}

TEST_F(KeyReaderTest, AskYesNoPromptsAndTurnsKeysIntoAnswers) {
    struct Case {
        std::string AnswerBefore, Typed, Prompt, Answer, Echo;
    };
    // The answer before sets the capital in the prompt: N gives (y/N), a blank gives (Y/n). A key
    // that is no answer, like the x, is passed over. Enter returns "_" and Esc returns itself, and
    // both leave a blank as echo.
    for (const Case& c :
         {Case{"N", "xy", " (y/N)?   ", "Y", "Y"}, Case{" ", "n", " (Y/n)?   ", "N", "N"},
          Case{" ", "\x1b", " (Y/n)?   ", "\x1b", " "}, Case{" ", "\r", " (Y/n)?   ", "_", " "}}) {
        SCOPED_TRACE(c.Typed);
        services.Screen.Locate(10, 1);
        // Wipes the row so that no text from the case before can pass for the prompt, which then
        // starts at column 5.
        services.Screen.Print(std::string(80, ' '), false);
        services.Screen.Locate(10, 5);
        bool typed = false;
        backend.OnPoll = [&](ScreenServices&) { // the player answers after a moment
            if (typed || backend.Yields < 10) return;
            Type(c.Typed);
            typed = true;
        };
        backend.Yields = 0;
        const YesNoAnswer reply = AskYesNo(state, services, c.AnswerBefore, 0);
        EXPECT_EQ(reply.Answer, c.Answer);
        std::string expected = c.Prompt;
        expected.replace(8, 1, c.Echo); // on the second blank after "?"
        EXPECT_EQ(Row(10).substr(4, 10), expected);
        EXPECT_TRUE(services.Screen.CursorVisible());
    }
    // The hook refers to locals of the loop, so no poll may run it once the loop is over.
    backend.OnPoll = nullptr;
}

TEST_F(KeyReaderTest, WaitForKeyInTakesOnlyListedKeysEnterOrEsc) {
    struct Case {
        std::string List, Typed, Key;
        int Code;
        std::string Echo;
    };
    // The list is matched without regard to case, but the key comes back as typed: n is accepted
    // by "YN" and stays n. Enter and Esc need no listing. An empty list or one of a single letter
    // lets any key through.
    for (const Case& c : {Case{"YN", "abn", "n", 110, "n"}, Case{"yn", "q\r", "\r", 13, " "},
                          Case{"YN", "z\x1b", "\x1b", 27, " "}, Case{"", "z", "z", 122, "z"},
                          Case{"Y", "q", "q", 113, "q"}}) { // one letter is no list
        SCOPED_TRACE(c.Typed);
        services.Screen.Locate(12, 1);
        services.Screen.Print(std::string(80, ' '), false);
        services.Screen.Locate(12, 3);
        Type(c.Typed);
        const KeyReport key = WaitForKeyIn(state, services, c.List, {});
        EXPECT_EQ(key.Text, c.Key);
        EXPECT_EQ(key.Code, c.Code);
        EXPECT_EQ(Row(12).substr(2, 2), c.Echo + " "); // only the accepted key is echoed
    }
}

} // namespace
} // namespace garmentia
