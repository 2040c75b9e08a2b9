#pragma once
// A headless game for the library's tests: the fake backend's virtual clock, in-memory
// files and the 640x350 screen on page 0, with the shared state as the start-up leaves it.
#include <gtest/gtest.h>

#include <string>

#include "support/Paths.h"
#include "support/ScreenText.h"
#include "support/TestRig.h"

namespace garmentia {

class LibraryTest : public ::testing::Test, public TestRig {
  protected:
    LibraryTest() {
        state.ColourSchemes[10].Foreground = 15;
        ShowGraphicsScreen();
    }

    void Type(const std::string& keys) {
        for (const char key : keys)
            services.Keys.PushCharacter(key);
    }
    double Now() const { return backend.ClockSeconds; }
    std::string Row(int row) const { return ReadTextRow(services.Screen, row); }
    std::string OutputPath(const std::string& name) const { return (BinaryDir() / name).string(); }
};

} // namespace garmentia
