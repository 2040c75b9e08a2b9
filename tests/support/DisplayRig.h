#pragma once
// A bare Display on the 640x350 graphics screen (page 0) for the tests of its primitives,
// which need no services around it.
#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/Errors.h"

namespace garmentia {

struct DisplayRig : ::testing::Test {
    Display display;
    void SetUp() override { ASSERT_EQ(display.SetGraphicsMode(0, 0), NoError); }
    // The attribute of page 0 at (x, y).
    int At(int x, int y) const { return display.PageData(0)[y * Display::Width + x]; }
};

} // namespace garmentia
