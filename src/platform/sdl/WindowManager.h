#pragma once
// Whether a window manager looks after the window. SDL's full screen asks the window
// manager for it; on an X11 desktop without one nobody answers, the window keeps its size
// while SDL takes it for the screen's, and the picture would be drawn for a screen the
// window does not have.
#include <SDL.h>

namespace garmentia {

// False only on an X11 desktop where no window manager holds the screen (the ICCCM's
// WM_Sn selection); a Wayland compositor is its own window manager.
bool WindowManagerRuns(SDL_Window* window);

} // namespace garmentia
