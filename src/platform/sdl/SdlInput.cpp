#include "platform/sdl/SdlInput.h"

#include "platform/GameEnded.h"
#include "platform/WindowPlace.h"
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

constexpr SDL_Scancode LittleHandsScancode = SDL_SCANCODE_F9;
constexpr const char* LittleHandsOnNotice = "Little hands on";
constexpr const char* LittleHandsOffNotice = "Little hands off";
constexpr double LittleHandsNoticeSeconds = 2.0;
constexpr SDL_Scancode SwitchScancode = SDL_SCANCODE_F10;

bool IsFullscreenToggle(const SDL_Keysym& key) {
    return key.scancode == SDL_SCANCODE_F11 ||
           ((key.mod & KMOD_ALT) != 0 &&
            (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER));
}

} // namespace

bool SdlInput::Pump(ScreenServices& services, InputRecorder* recorder, double nowSeconds) {
    recorder_ = recorder;
    pumpSeconds_ = nowSeconds;
    MouseHardware& mouse = services.Mouse;
    buttons_.BeginPump(mouse);
    NoteButtons(mouse);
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
    const auto [stickX, stickY] = controllers_.LeftStick();
    bool stickPushed = false;
    NotePadEffects(pad_.Follow(stickX, stickY, services, nowSeconds, stickPushed), mouse);
    return any || stickPushed;
}

void SdlInput::Handle(const SDL_Event& event, ScreenServices& services) {
    switch (event.type) {
    case SDL_QUIT:
        throw GameEnded(0, "");
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window, services.Mouse);
        break;
    case SDL_KEYDOWN:
        HandleKeyDown(event.key, services);
        break;
    case SDL_TEXTINPUT:
        NoteKeys(PushTypedText(event.text.text, services.Keys));
        break;
    case SDL_AUDIODEVICEREMOVED:
        if (event.adevice.iscapture == 0) audioDeviceLost_ = true;
        break;
    case SDL_MOUSEMOTION:
        MovePointer(event.motion.x, event.motion.y, services.Mouse);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        MovePointer(event.button.x, event.button.y, services.Mouse);
        buttons_.Change(ButtonBit(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                        services.Mouse);
        NoteButtons(services.Mouse);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto change = controllers_.Handle(event))
            NotePadEffects(
                pad_.Change(change->Button, change->Down, buttons_, services, pumpSeconds_),
                services.Mouse);
        break;
    default:
        break;
    }
}

// A controller's button goes the way of the mouse button or key the table gives it.
void SdlInput::NotePadEffects(const PadEffects& effects, const MouseHardware& mouse) {
    NoteKeys(effects.Keys);
    if (effects.ButtonsChanged) NoteButtons(mouse);
    if (!effects.MouseMoved) return;
    // The desktop's pointer stays where it is: the game's own one is moving.
    ShowDesktopCursor(false);
    reported_ = {mouse.X, mouse.Y};
    if (recorder_ != nullptr) recorder_->NoteMouseMove(mouse.X, mouse.Y);
}

void SdlInput::HandleKeyDown(const SDL_KeyboardEvent& key, ScreenServices& services) {
    if (IsFullscreenToggle(key.keysym)) {
        if (key.repeat == 0) window_.ToggleFullscreen();
        return;
    }
    if (key.keysym.scancode == LittleHandsScancode) {
        if (key.repeat == 0) SwitchLittleHands(services);
        return;
    }
    if (key.keysym.scancode == SwitchScancode) {
        if (key.repeat == 0) ChangeSwitchPlay(services);
        return;
    }
    if (key.keysym.scancode == SDL_SCANCODE_INSERT && key.repeat == 0) insertOn_ = !insertOn_;
    NoteKeys(PushKeyDown(key.keysym, key.repeat != 0, services.Keys));
}

// The window's key for the little-hands way of playing: the title says which way it now
// is, the window remembers it for the next start, and a recording notes the switch.
void SdlInput::SwitchLittleHands(ScreenServices& services) {
    services.LittleHands = !services.LittleHands;
    WriteLittleHandsChoice(WindowPlaceFolder(), services.LittleHands);
    window_.ShowNotice(services.LittleHands ? LittleHandsOnNotice : LittleHandsOffNotice,
                       pumpSeconds_, LittleHandsNoticeSeconds);
    if (recorder_ != nullptr) recorder_->NoteLittleHands(services.LittleHands);
}

// The window's key for switch play: off, one switch, two switches, off again; the title
// says which, the window remembers it, and a recording notes it.
void SdlInput::ChangeSwitchPlay(ScreenServices& services) {
    SwitchPlay& choice = services.Switch;
    choice.Switches = (choice.Switches + 1) % 3;
    WriteSwitchChoice(WindowPlaceFolder(), choice);
    constexpr const char* Notices[] = {"Switch play off", "Switch play: one switch",
                                       "Switch play: two switches"};
    window_.ShowNotice(Notices[choice.Switches], pumpSeconds_, LittleHandsNoticeSeconds);
    if (recorder_ != nullptr) recorder_->NoteSwitch(choice);
}

// Typed text arrives as several keys at once; each is one line of the recording.
void SdlInput::NoteKeys(std::string_view keys) {
    if (recorder_ == nullptr || keys.empty()) return;
    const bool twoByte = keys.front() == '\0';
    if (twoByte) {
        recorder_->NoteKey(keys);
        return;
    }
    for (std::size_t i = 0; i < keys.size(); ++i)
        recorder_->NoteKey(keys.substr(i, 1));
}

void SdlInput::NoteButtons(const MouseHardware& mouse) {
    if (recorder_ != nullptr) recorder_->NoteButtons(mouse.ButtonMask);
}

void SdlInput::HandleWindowEvent(const SDL_WindowEvent& event, MouseHardware& mouse) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        hidden_ = false;
        window_.MarkDamaged();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        hidden_ = true;
        ReleaseAllButtons(mouse);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        ShowDesktopCursor(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        ReleaseAllButtons(mouse);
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
    const Point at = ScreenPointAt(picture, windowX, windowY);
    if (at == reported_ && at == Point{mouse.X, mouse.Y}) return;
    reported_ = at;
    mouse.X = reported_.X;
    mouse.Y = reported_.Y;
    if (recorder_ != nullptr) recorder_->NoteMouseMove(at.X, at.Y);
}

// The release of a button held while the window loses the focus or goes out of sight never
// reaches us: the game would see it held for good.
void SdlInput::ReleaseAllButtons(MouseHardware& mouse) {
    buttons_.ReleaseAll(mouse);
    NoteButtons(mouse);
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
