#include <gtest/gtest.h>

#include "platform/KeyNames.h"
#include "platform/Keyboard.h"

namespace garmentia {
namespace {

TEST(KeyboardTest, KeepsOrderOfOneAndTwoByteKeys) {
    Keyboard keys;
    keys.PushCharacter('a');
    keys.PushScanCode(ScanCode::CtrlDown);
    EXPECT_EQ(keys.Read(), "a");
    EXPECT_EQ(keys.Read(), (std::string{'\0', static_cast<char>(145)}));
    EXPECT_EQ(keys.Read(), "");
    EXPECT_TRUE(keys.Empty());
}

// A code goes back out as it came in; the picture key's code is only noted, as its scan
// code is, and an empty code is no key.
TEST(KeyboardTest, CodesComeBackAsTheyWentIn) {
    Keyboard keys;
    const std::string down{'\0', static_cast<char>(ScanCode::CtrlDown)};
    const std::string picture{'\0', static_cast<char>(ScanCode::PictureKey)};
    for (const std::string& code : {std::string("a"), down, picture, std::string()})
        keys.PushCode(code);
    EXPECT_EQ(keys.Read(), "a");
    EXPECT_EQ(keys.Read(), down);
    EXPECT_TRUE(keys.Empty());
    EXPECT_TRUE(keys.TakePictureRequest());
}

// Every backend's keys pass PushNamedKey with the stroke the desktop or page reports: a
// held key repeats for the game, but a held picture key keeps one picture, not ten a second.
TEST(KeyboardTest, HeldKeysRepeatButThePictureKeyActsOnAPressOnly) {
    struct Case {
        const char* Name;
        KeyStroke Stroke;
        bool Queued, PictureAsked;
    };
    const Case cases[] = {
        {"F12", KeyStroke::Press, true, true},   {"F12", KeyStroke::Repeat, false, false},
        {"PrtSc", KeyStroke::Press, true, true}, {"PrtSc", KeyStroke::Repeat, false, false},
        {"Up", KeyStroke::Repeat, true, false},  {"a", KeyStroke::Repeat, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + (c.Stroke == KeyStroke::Repeat ? " held" : ""));
        Keyboard keys;
        EXPECT_EQ(PushNamedKey(c.Name, false, c.Stroke, keys).has_value(), c.Queued);
        EXPECT_EQ(keys.TakePictureRequest(), c.PictureAsked);
    }
}

TEST(KeyboardTest, DropsKeysBeyondFifteenOfEitherKind) {
    Keyboard keys;
    for (char c = 'a'; c < 'a' + 15; ++c)
        keys.PushCharacter(c);
    keys.PushCharacter('z');
    keys.PushScanCode(ScanCode::Up);
    std::string read;
    for (std::string key = keys.Read(); !key.empty(); key = keys.Read())
        read += key;
    EXPECT_EQ(read, "abcdefghijklmno");
    keys.PushCharacter('q'); // room again once read
    EXPECT_EQ(keys.Read(), "q");
}

} // namespace
} // namespace garmentia
