/*
 * Keeps a map of open SDL controllers and turns their events into the table's buttons. Handle adds
 * and removes map entries as devices come and go, and returns a PadChange only for a button found
 * in ButtonNames. LeftStick reads the axes of the controllers in that map directly, so it depends
 * on Handle having seen their added events first.
 */
#include "platform/sdl/SdlControllers.h"

#include <cmath>

#include "platform/sdl/QuietStandardError.h"

namespace garmentia {
namespace {

constexpr std::pair<SDL_GameControllerButton, PadButton> ButtonNames[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

std::optional<PadButton> TableButton(Uint8 button) {
    for (const auto& [sdl, ours] : ButtonNames)
        if (sdl == button) return ours;
    return std::nullopt;
}

double AxisValue(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    // SDL's axes are signed 16-bit, so a full push right or down, 32767, gives 1.0 and 16384 about
    // 0.5.
    return SDL_GameControllerGetAxis(controller, axis) / 32767.0;
}

} // namespace

SdlControllers::SdlControllers() {
    // Without controller support the game plays on as it would without a controller.
    const QuietStandardError quiet;
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlControllers::~SdlControllers() {
    // The controllers are closed while their subsystem is still up; it is quit only if this
    // object's own start succeeded, since SDL counts starts and quits.
    for (const auto& [id, controller] : open_)
        SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<PadChange> SdlControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Those present at the start are announced as added too.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
            open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
        return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
        // A removal carries the instance id, which is the map's key, while an added event carries
        // a device index. A controller that was never opened is not found and is passed over.
        if (const auto found = open_.find(event.cdevice.which); found != open_.end()) {
            SDL_GameControllerClose(found->second);
            open_.erase(found);
        }
        return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto button = TableButton(event.cbutton.button))
            return PadChange{*button, event.type == SDL_CONTROLLERBUTTONDOWN};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::pair<double, double> SdlControllers::LeftStick() const {
    std::pair<double, double> furthest{0.0, 0.0};
    for (const auto& [id, controller] : open_) {
        const double x = AxisValue(controller, SDL_CONTROLLER_AXIS_LEFTX);
        const double y = AxisValue(controller, SDL_CONTROLLER_AXIS_LEFTY);
        // Both axes come from one controller, compared by length: (0.3, 0.4) at 0.5 beats (0.45,
        // 0). On a tie the lower instance id stays.
        if (std::hypot(x, y) > std::hypot(furthest.first, furthest.second)) furthest = {x, y};
    }
    return furthest;
}

} // namespace garmentia
