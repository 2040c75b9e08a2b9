/*
 * Decides whether the window's X11 screen has a window manager by asking who owns that screen's
 * manager selection. Windows on other systems, and a libX11 that cannot be loaded whole, count as
 * managed.
 */
#include "platform/sdl/WindowManager.h"

#include <SDL_syswm.h>

#include <string>

namespace garmentia {
namespace {

// The three calls of libX11 this needs, from the copy SDL itself loaded: the game links
// nothing of X11.
struct X11Calls {
    decltype(&XInternAtom) InternAtom = nullptr;
    decltype(&XGetSelectionOwner) GetSelectionOwner = nullptr;
    decltype(&XDefaultScreen) ScreenNumber = nullptr;
};

template <typename Function> Function LoadCall(void* library, const char* name) {
    return reinterpret_cast<Function>(SDL_LoadFunction(library, name));
}

const X11Calls* LoadX11Calls() {
    static const X11Calls calls = [] {
        X11Calls loaded;
        void* library = SDL_LoadObject("libX11.so.6");
        if (library == nullptr) return loaded;
        loaded.InternAtom = LoadCall<decltype(&XInternAtom)>(library, "XInternAtom");
        loaded.GetSelectionOwner =
            LoadCall<decltype(&XGetSelectionOwner)>(library, "XGetSelectionOwner");
        loaded.ScreenNumber = LoadCall<decltype(&XDefaultScreen)>(library, "XDefaultScreen");
        return loaded;
    }();
    // One missing call makes all three unusable, so the caller gets either a complete table or
    // null.
    const bool complete = calls.InternAtom && calls.GetSelectionOwner && calls.ScreenNumber;
    return complete ? &calls : nullptr;
}

} // namespace

bool WindowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL compares this version with its own before it fills the struct; left unset, the query
    // could fail and the answer would be true everywhere.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    const X11Calls* x11 = LoadX11Calls();
    if (x11 == nullptr) return true; // cannot tell: leave it to SDL
    Display* display = info.info.x11.display;
    // Screen 0 gives "WM_S0".
    const std::string selection = "WM_S" + std::to_string(x11->ScreenNumber(display));
    // False makes the server create a name it does not know yet, so the owner query gets a valid
    // atom.
    const Atom atom = x11->InternAtom(display, selection.c_str(), False);
    return x11->GetSelectionOwner(display, atom) != None;
}

} // namespace garmentia
