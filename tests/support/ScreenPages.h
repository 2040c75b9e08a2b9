#pragma once
// Page 0 of a Display as a whole: kept to compare with later, or compared with another
// screen pixel by pixel. A failure names how many pixels differ and the first of them, so a
// broken fast path shows where it went wrong rather than only that it did.
//
//   const ScreenPage before = CopyFirstPage(display);
//   ... draw and undraw ...
//   EXPECT_TRUE(SameFirstPage(before, display));
//   EXPECT_TRUE(SameFirstPage(expected, services.Screen)) << "after the redraw";
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Display.h"

namespace garmentia {

using ScreenPage = std::vector<std::uint8_t>;

inline ScreenPage CopyFirstPage(const Display& screen) {
    return {screen.PageData(0), screen.PageData(0) + Display::Width * Display::Height};
}

inline ::testing::AssertionResult SameFirstPage(const ScreenPage& expected, const Display& actual) {
    const std::uint8_t* pixels = actual.PageData(0);
    int differing = 0;
    int first = -1;
    for (int i = 0; i < Display::Width * Display::Height; ++i) {
        if (pixels[i] != expected[static_cast<std::size_t>(i)]) {
            first = differing++ == 0 ? i : first;
        }
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << first % Display::Width << ","
           << first / Display::Width
           << "): " << static_cast<int>(expected[static_cast<std::size_t>(first)]) << " expected, "
           << static_cast<int>(pixels[first]) << " drawn";
}

inline ::testing::AssertionResult SameFirstPage(const Display& expected, const Display& actual) {
    return SameFirstPage(CopyFirstPage(expected), actual);
}

} // namespace garmentia
