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
