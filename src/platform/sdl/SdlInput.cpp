#include "platform/sdl/SdlInput.h"

#include "platform/GameEnded.h"
#include "platform/sdl/SdlKeys.h"

namespace garmentia {

namespace {

int ButtonBit(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 4;
    default:
        return 0;
    }
}

bool IsFullscreenToggle(const SDL_Keysym& key) {
    return key.scancode == SDL_SCANCODE_F11 ||
           ((key.mod & KMOD_ALT) != 0 &&
            (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER));
}

} // namespace

bool SdlInput::Pump(ScreenServices& services) {
    MouseHardware& mouse = services.Mouse;
    buttons_.BeginPump(mouse);
    if (mouse.Installed) FollowGameMouseMove(mouse);
    // One look at the desktop, then the queue drained without looking again (each poll
    // would ask the display server anew).
    SDL_PumpEvents();
    SDL_Event event;
    bool any = false;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        Handle(event, services);
        any = true;
    }
    services.Keys.ShiftFlags = ShiftFlagsOf(SDL_GetModState(), insertOn_);
    return any;
}

void SdlInput::Handle(const SDL_Event& event, ScreenServices& services) {
    switch (event.type) {
    case SDL_QUIT:
        throw GameEnded(0, "");
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        HandleKeyDown(event.key, services.Keys);
        break;
    case SDL_TEXTINPUT:
        PushTypedText(event.text.text, services.Keys);
        break;
    case SDL_MOUSEMOTION:
        MovePointer(event.motion.x, event.motion.y, services.Mouse);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        MovePointer(event.button.x, event.button.y, services.Mouse);
        buttons_.Change(ButtonBit(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                        services.Mouse);
        break;
    default:
        break;
    }
}

void SdlInput::HandleKeyDown(const SDL_KeyboardEvent& key, Keyboard& keys) {
    if (IsFullscreenToggle(key.keysym)) {
        if (key.repeat == 0) window_.ToggleFullscreen();
        return;
    }
    if (key.keysym.scancode == SDL_SCANCODE_INSERT && key.repeat == 0) insertOn_ = !insertOn_;
    PushKeyDown(key.keysym, keys);
}

void SdlInput::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
        window_.MarkDamaged();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        ShowDesktopCursor(true);
        break;
    default:
        break;
    }
}

void SdlInput::MovePointer(int windowX, int windowY, MouseHardware& mouse) {
    const PictureRect picture = window_.Picture();
    // Without a mouse driver the game draws no pointer, so the desktop's stays.
    ShowDesktopCursor(!mouse.Installed || !IsOverPicture(picture, windowX, windowY));
    if (picture.Empty()) return;
    reported_ = ScreenPointAt(picture, windowX, windowY);
    mouse.X = reported_.X;
    mouse.Y = reported_.Y;
}

void SdlInput::FollowGameMouseMove(const MouseHardware& mouse) {
    const Point wanted{mouse.X, mouse.Y};
    if (wanted == reported_) return;
    reported_ = wanted;
    // A desktop pointer elsewhere is not ours to move.
    if (SDL_GetMouseFocus() != window_.Handle()) return;
    const Point at = WindowPointOf(window_.Picture(), wanted);
    SDL_WarpMouseInWindow(window_.Handle(), at.X, at.Y);
}

void SdlInput::ShowDesktopCursor(bool shown) {
    const int wanted = shown ? SDL_ENABLE : SDL_DISABLE;
    if (wanted == desktopCursorShown_) return;
    SDL_ShowCursor(wanted);
    desktopCursorShown_ = wanted;
}

} // namespace garmentia
