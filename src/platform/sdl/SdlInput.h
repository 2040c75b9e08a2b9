#pragma once
// Desktop events into the game's devices: keys into the key buffer, the pointer and its
// buttons into the mouse hardware in 640x350 screen pixels, window events into the
// window. Closing the window ends the game as leaving it with Esc does.
#include <SDL.h>

#include "platform/ButtonLatch.h"
#include "platform/ScreenServices.h"
#include "platform/sdl/SdlWindow.h"

namespace garmentia {

class SdlInput {
  public:
    explicit SdlInput(SdlWindow& window) : window_(window) {}

    // Delivers every waiting event; false when there was none. Throws GameEnded (status 0)
    // when the window closes.
    bool Pump(ScreenServices& services);

  private:
    void Handle(const SDL_Event& event, ScreenServices& services);
    void HandleKeyDown(const SDL_KeyboardEvent& key, Keyboard& keys);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void MovePointer(int windowX, int windowY, MouseHardware& mouse);
    // Brings the desktop pointer to where the game put the mouse (after a movement key,
    // at the driver's reset), so that moving the mouse goes on from there.
    void FollowGameMouseMove(const MouseHardware& mouse);
    void ShowDesktopCursor(bool shown);

    SdlWindow& window_;
    Point reported_; // the position last written into the mouse hardware
    ButtonLatch buttons_;
    bool insertOn_ = false;
    int desktopCursorShown_ = -1;
};

} // namespace garmentia
