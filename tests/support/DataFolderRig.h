#pragma once
// The committed data folder read in place through the game's own file layer, on the fake
// backend's virtual clock, with a fresh state and the 640x350 graphics screen shown. For
// checks of the shipped files; a test that changes files copies them (DataFolderFiles.h).
//
//   struct ClosetPictureFixture : ::testing::Test, DataFolderRig { ... };
#include "platform/FileLayer.h"
#include "platform/ScreenServices.h"
#include "shell/GameState.h"
#include "support/FakeBackend.h"
#include "support/Paths.h"

namespace garmentia {

struct DataFolderRig {
    DataFolderRig() { services.Screen.SetGraphicsMode(0, 0); }
    // The services hold references to the backend and files beside them.
    DataFolderRig(const DataFolderRig&) = delete;
    DataFolderRig& operator=(const DataFolderRig&) = delete;

    FakeBackend backend;
    DirectoryFileLayer files{DataDir().string()};
    ScreenServices services{backend, files};
    GameState state;
};

} // namespace garmentia
