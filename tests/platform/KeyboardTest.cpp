#include <gtest/gtest.h>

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
