/*
 * Passes calls on to the page's script. Opening or keeping the storage and waiting for another
 * game suspend the C++ caller until the script's promise settles, while announcing a game does not
 * wait.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

namespace garmentia {

namespace {

EM_ASYNC_JS(void, OpenStoredFolderOnPage, (const char* root),
            { await Module.garmentia.openStorage(UTF8ToString(root)); });

EM_ASYNC_JS(void, KeepStoredFolderOnPage, (), { await Module.garmentia.keepStorage(); });

EM_JS(void, AnnounceGameOnPage, (const char* gameFolder, const char* pictures),
      { Module.garmentia.gameStarting(UTF8ToString(gameFolder), UTF8ToString(pictures)); });

EM_ASYNC_JS(void, AwaitPlayAgainOnPage, (int exitStatus),
            { await Module.garmentia.gameOver(exitStatus); });

} // namespace

void OpenStoredFolder() {
    OpenStoredFolderOnPage(PageFolder::Stored);
}

void KeepStoredFolder() {
    KeepStoredFolderOnPage();
}

void AnnounceGame(const std::string& gameFolder) {
    // UTF8ToString copies both texts into JavaScript strings, so the pointers need to last only
    // for this call.
    AnnounceGameOnPage(gameFolder.c_str(), PageFolder::Pictures);
}

void AwaitPlayAgain(int exitStatus) {
    AwaitPlayAgainOnPage(exitStatus);
}

} // namespace garmentia
