// The page's key values reach the key buffer as the same keys the scripts and the window
// send, plain and with Ctrl; keys the PC keyboard has no code for are dropped.
#include <gtest/gtest.h>

#include <string>

#include "platform/Keyboard.h"
#include "platform/web/WebKeys.h"

namespace garmentia {
namespace {

// An extended key is two bytes, a zero and then the scan code. The brace list keeps the zero,
// where a C string literal would end at it. Codes above 127, such as 148, keep their bit pattern
// through the cast to char.
std::string Scan(int code) {
    return std::string{'\0', static_cast<char>(code)};
}

TEST(WebKeys, PageKeyValuesBecomeTheTablesKeys) {
    struct Case {
        const char* PageKey;
        int Modifiers;
        std::string Expected; // "" : nothing is queued
    };
    const Case cases[] = {
        {"Enter", 0, "\r"},
        {"Enter", PageModifier::Ctrl, "\n"},
        {"Escape", 0, "\x1b"},
        {" ", 0, " "},
        {"a", 0, "a"},
        {"A", PageModifier::LeftShift, "A"},
        {"a", PageModifier::Ctrl, "\x01"},
        {"ArrowUp", 0, Scan(ScanCode::Up)},
        {"ArrowUp", PageModifier::Ctrl, Scan(ScanCode::CtrlUp)},
        {"PageDown", 0, Scan(ScanCode::PgDn)},
        {"Tab", PageModifier::Ctrl, Scan(148)},
        {"Shift", PageModifier::LeftShift, ""},
        {"\xc3\xa9", 0, ""}, // a character beyond ASCII
        {"5", PageModifier::Ctrl, ""},
        {" ", PageModifier::Ctrl, ""},
        {"Unidentified", 0, ""},
    };
    for (const Case& c : cases) {
        // Names the failing row, since the checks below share the same lines for the whole table.
        SCOPED_TRACE(std::string(c.PageKey) + " modifiers " + std::to_string(c.Modifiers));
        Keyboard keys;
        // The return value has to agree with the buffer: true when a key was queued, false when it
        // was dropped.
        EXPECT_EQ(PushPageKey(c.PageKey, c.Modifiers, KeyStroke::Press, keys), !c.Expected.empty());
        // One Read must give the whole key, both bytes of an extended one, so the buffer is empty
        // afterwards.
        EXPECT_EQ(keys.Read(), c.Expected);
        EXPECT_TRUE(keys.Empty());
    }
}

TEST(WebKeys, PictureKeyIsARequestNotABufferedKey) {
    for (const char* pageKey : {"F12", "PrintScreen"}) {
        Keyboard keys;
        // True here means the key was used, although nothing entered the buffer.
        EXPECT_TRUE(PushPageKey(pageKey, 0, KeyStroke::Press, keys)) << pageKey;
        EXPECT_TRUE(keys.Empty()) << pageKey;
        EXPECT_TRUE(keys.TakePictureRequest()) << pageKey;
    }
}

TEST(WebKeys, ModifierBitsBecomeBiosShiftFlags) {
    EXPECT_EQ(ShiftFlagsOfPage(0, false), 0);
    EXPECT_EQ(ShiftFlagsOfPage(PageModifier::RightShift, false), 1);
    EXPECT_EQ(ShiftFlagsOfPage(PageModifier::LeftShift | PageModifier::Ctrl, false), 2 | 4);
    // The second argument adds 128 by itself: 8 + 64 + 128 = 200.
    EXPECT_EQ(ShiftFlagsOfPage(PageModifier::Alt | PageModifier::CapsLock, true), 8 | 64 | 128);
    EXPECT_EQ(ShiftFlagsOfPage(PageModifier::ScrollLock | PageModifier::NumLock, false), 16 | 32);
}

} // namespace
} // namespace garmentia
