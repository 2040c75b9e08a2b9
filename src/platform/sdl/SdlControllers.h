#pragma once
// The game controllers SDL knows (its mapping database), opened as they are plugged in and
// closed as they go, while the game runs. Their buttons come back as the controller table's
// buttons; the left stick is read where the pointer is moved.
#include <SDL.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/ControllerTable.h"

namespace garmentia {

struct PadChange {
    PadButton Button;
    bool Down;
};

class SdlControllers {
  public:
    SdlControllers();
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    // A controller event: plugging in and out is dealt with here; a button of the table
    // comes back. Nothing for other events and buttons.
    std::optional<PadChange> Handle(const SDL_Event& event);

    // The left stick pushed furthest among the controllers, each axis -1 to 1 (right and
    // down positive); (0, 0) with none.
    std::pair<double, double> LeftStick() const;

  private:
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

} // namespace garmentia
