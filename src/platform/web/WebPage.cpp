/*
 * Carries the game's calls to the page's script: storage, the start and end of a game, and the
 * sound choice. The calls that open or keep the storage or wait for another game suspend the
 * program until the page's promise settles; the others return at once.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include "platform/FileLayer.h"
#include "platform/web/PageEvents.h"

namespace garmentia {

namespace {

EM_ASYNC_JS(void, OpenStoredFolderOnPage, (const char* root),
            { await Module.garmentia.openStorage(UTF8ToString(root)); });

EM_ASYNC_JS(void, KeepStoredFolderOnPage, (), { await Module.garmentia.keepStorage(); });

EM_JS(void, NoteUnreadableOnPage, (const char* names),
      { Module.garmentia.noteUnreadable(UTF8ToString(names)); });

EM_JS(void, AnnounceGameOnPage, (const char* gameFolder, const char* pictures, double largestBytes),
      {
          Module.garmentia.gameStarting(UTF8ToString(gameFolder), UTF8ToString(pictures),
                                        largestBytes);
      });

EM_JS(int, PageSoundWanted, (), { return Module.garmentia.soundWanted() ? 1 : 0; });

EM_ASYNC_JS(void, AwaitPlayAgainOnPage, (int exitStatus),
            { await Module.garmentia.gameOver(exitStatus); });

} // namespace

void OpenStoredFolder() {
    OpenStoredFolderOnPage(PageFolder::Stored);
}

void KeepStoredFolder() {
    KeepStoredFolderOnPage();
}

void NoteUnreadableStoredFiles(const std::vector<std::string>& names) {
    std::string list;
    // Joined with a comma between names: two names "A" and "B" give "A, B", and no names give an
    // empty text.
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    NoteUnreadableOnPage(list.c_str());
}

void AnnounceGame(const std::string& gameFolder) {
    // Before the page queues this game's first event.
    TellPageEventNumbers();
    // Passed as a double, the size reaches the script as an ordinary JavaScript number.
    AnnounceGameOnPage(gameFolder.c_str(), PageFolder::Pictures,
                       static_cast<double>(LargestFileBytes));
}

// An empty list stands for sound wanted; only its absence adds a word.
std::vector<std::string> PageWords() {
    if (PageSoundWanted() != 0) return {};
    return {"QUIET"};
}

void AwaitPlayAgain(int exitStatus) {
    AwaitPlayAgainOnPage(exitStatus);
}

} // namespace garmentia
