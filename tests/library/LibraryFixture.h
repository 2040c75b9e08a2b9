#pragma once
// A headless game for the library's tests: the fake backend's virtual clock, in-memory
// files and the 640x350 screen on page 0, with the shared state as the start-up leaves it.
#include <gtest/gtest.h>

#include <string>

#include "platform/ScreenServices.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"
#include "support/ScreenText.h"

namespace garmentia {

class LibraryTest : public ::testing::Test {
  protected:
    LibraryTest() {
        state.ColourSchemes[10].Foreground = 15;
        services.Screen.SetGraphicsMode(0, 0);
    }

    void Type(const std::string& keys) {
        for (const char key : keys)
            services.Keys.PushCharacter(key);
    }
    double Now() const { return backend.ClockSeconds; }
    std::string Row(int row) const { return ReadTextRow(services.Screen, row); }
    std::string OutputPath(const std::string& name) const {
        return std::string(GARMENTIA_BINARY_DIR) + "/" + name;
    }

    FakeBackend backend;
    FailingFileLayer files;
    ScreenServices services{backend, files};
    GameState state;
};

} // namespace garmentia
