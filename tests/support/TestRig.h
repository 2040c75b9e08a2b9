#pragma once
// One headless game for tests, fuzz targets and benches: the fake backend's virtual clock,
// in-memory files that fail on demand, the services over both and a fresh game state. A
// fixture derives from it; a fuzz target or bench holds one.
//
//   struct MouseTest : ::testing::Test, TestRig {};
//   TestRig rig("QUIET");                 // the command line the services report
//   rig.ShowGraphicsScreen();
//   rig.files.Files["PURSES.DWG"] = "...";
#include <string>

#include "platform/ScreenServices.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"

namespace garmentia {

struct TestRig {
    explicit TestRig(std::string commandLine = "");
    // The services hold references to the backend and files beside them.
    TestRig(const TestRig&) = delete;
    TestRig& operator=(const TestRig&) = delete;

    // The game's 640x350 screen on page 0, as the start-up sets it; throws if it cannot.
    void ShowGraphicsScreen();

    FakeBackend backend;
    FailingFileLayer files;
    ScreenServices services;
    GameState state;
};

} // namespace garmentia
