#pragma once
// Desktop events into the game's devices: keys into the key buffer, the pointer and its
// buttons into the mouse hardware in 640x350 screen pixels, window events into the
// window. Closing the window ends the game as leaving it with Esc does.
#include <SDL.h>

#include <string_view>
#include <utility>

#include "platform/ButtonLatch.h"
#include "platform/InputRecorder.h"
#include "platform/PadInput.h"
#include "platform/ScreenServices.h"
#include "platform/sdl/SdlControllers.h"
#include "platform/sdl/SdlWindow.h"

namespace garmentia {

class SdlInput {
  public:
    explicit SdlInput(SdlWindow& window) : window_(window) {}

    // Delivers every waiting event, noting each in `recorder` (if any) at `nowSeconds`;
    // false when there was none. Throws GameEnded (status 0) when the window closes.
    bool Pump(ScreenServices& services, InputRecorder* recorder, double nowSeconds);

    // Whether the window is out of sight (minimised or hidden): nothing to draw then.
    bool Hidden() const { return hidden_; }
    // True once after the sound device went away.
    bool TakeAudioDeviceLost() { return std::exchange(audioDeviceLost_, false); }

  private:
    void Handle(const SDL_Event& event, ScreenServices& services);
    void HandleKeyDown(const SDL_KeyboardEvent& key, ScreenServices& services);
    void SwitchLittleHands(ScreenServices& services);
    void ChangeSwitchPlay(ScreenServices& services);
    void HandleWindowEvent(const SDL_WindowEvent& event, MouseHardware& mouse);
    void NoteKeys(std::string_view keys);
    void NoteButtons(const MouseHardware& mouse);
    void ReleaseAllButtons(MouseHardware& mouse);
    void MovePointer(int windowX, int windowY, MouseHardware& mouse);
    // Brings the desktop pointer to where the game put the mouse (after a movement key,
    // at the driver's reset), so that moving the mouse goes on from there.
    void FollowGameMouseMove(const MouseHardware& mouse);
    void ShowDesktopCursor(bool shown);
    void NotePadEffects(const PadEffects& effects, const MouseHardware& mouse);

    SdlWindow& window_;
    Point reported_; // the position last written into the mouse hardware
    ButtonLatch buttons_;
    bool insertOn_ = false;
    int desktopCursorShown_ = -1;
    bool hidden_ = false;
    bool audioDeviceLost_ = false;
    InputRecorder* recorder_ = nullptr; // for the pump under way
    double pumpSeconds_ = 0.0;
    SdlControllers controllers_;
    PadInput pad_;
};

} // namespace garmentia
