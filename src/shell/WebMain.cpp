// The game in a web page. The data files are packed into the page's file system under
// /game, where the game plays as it would in a folder of its own on the desktop; files it
// writes (imports, pictures) stay in the page's memory.
#include <unistd.h>

#include <iostream>

#include "platform/web/WebBackend.h"
#include "shell/Game.h"
#include "shell/Options.h"

int main() {
    using namespace garmentia;
    if (chdir("/game") != 0) {
        std::cerr << "garmentia: the page holds no game data\n";
        return 1;
    }
    const Options options = ParseOptions({});
    WebBackend backend;
    return RunOnBackend(backend, options, std::cerr);
}
