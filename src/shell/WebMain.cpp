// The game in a web page. The data files are packed into the page's file system; the game
// plays in its folder in the browser's storage, filled from them at each start, so that
// rewritten drawing files and imports outlive the page. When a game ends the page offers
// another, which starts in the same page with the same stored files.
#include <unistd.h>

#include <iostream>
#include <string>

#include "drawing/ClothingKinds.h"
#include "drawing/DrawingState.h"
#include "platform/FileLayer.h"
#include "platform/web/StoredFolder.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebPage.h"
#include "shell/Game.h"
#include "shell/Options.h"

// The page asks before it places a file the player brought into the game's folder: the
// import file name `name` stands for (in the game's letter case), or "" when it is none.
extern "C" const char* GarmentiaImportFileName(const char* name) {
    using namespace garmentia;
    static std::string found;
    found.clear();
    for (const ClothingKindInfo& kind : ClothingKinds) {
        for (int digit = 0; digit < DrawingSlots; ++digit) {
            const std::string import = ImportFileName(kind.FileCode, digit);
            if (SameFileName(import, name)) found = import;
        }
    }
    return found.c_str();
}

namespace {

// The stored folder, or the shipped data itself (kept only while the page is open) when
// the stored folder cannot be filled. The page tells the player of stored files it kept
// unread.
const char* FolderToPlayIn() {
    using namespace garmentia;
    const FillOutcome outcome =
        FillStoredFolder(PageFolder::Shipped, PageFolder::Game, PageFolder::ShippedVersions);
    NoteUnreadableStoredFiles(outcome.Unreadable);
    if (outcome.Failure.empty()) return PageFolder::Game;
    std::cerr << "garmentia: " << outcome.Failure
              << "; the files last only while the page is open\n";
    return PageFolder::Shipped;
}

} // namespace

int main() {
    using namespace garmentia;
    OpenStoredFolder();
    for (;;) {
        const char* folder = FolderToPlayIn();
        KeepStoredFolder();
        if (chdir(folder) != 0) {
            std::cerr << "garmentia: the page holds no game data\n";
            return 1;
        }
        const Options options = ParseOptions(PageWords());
        AnnounceGame(folder);
        int status = 0;
        {
            WebBackend backend;
            status = RunOnBackend(backend, options, std::cerr);
        }
        KeepStoredFolder();
        AwaitPlayAgain(status);
    }
}
