// The window tests' game controller: the game in its window, as garmentia runs it, with a
// virtual controller that follows a plan from another thread, as a child's hands would.
//
//   pad_driver PLAN [game options...]
//
// PLAN lines: `wait SECONDS`, `await FILE` (until the test makes FILE: the game has come to
// rest), `signal FILE` (makes FILE: the moves before it are all made), `stick X Y` (the left stick,
// -1 to 1), `press BUTTON [COUNT]` (a, b, x, y, back, start, up, down, left, right; COUNT presses
// 80 ms apart), `unplug`, `plug` (the controller goes and comes back), `# ...`.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "platform/sdl/SdlBackend.h"
#include "shell/Game.h"
#include "shell/Options.h"

namespace {

using namespace std::chrono_literals;

const std::map<std::string, SDL_GameControllerButton> Buttons{
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"x", SDL_CONTROLLER_BUTTON_X},
    {"y", SDL_CONTROLLER_BUTTON_Y},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

// Controller button events the game's thread has queued: [0] releases, [1] presses.
std::atomic<int> ButtonEventsSeen[2];

int CountButtonEvent(void*, SDL_Event* event) {
    if (event->type == SDL_CONTROLLERBUTTONDOWN || event->type == SDL_CONTROLLERBUTTONUP)
        ++ButtonEventsSeen[event->type == SDL_CONTROLLERBUTTONDOWN];
    return 0;
}

struct VirtualPad {
    int Index = -1;
    SDL_Joystick* Joystick = nullptr;

    void Plug() {
        Index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        Joystick = Index < 0 ? nullptr : SDL_JoystickOpen(Index);
        if (Joystick == nullptr)
            std::cerr << "pad_driver: no virtual controller: " << SDL_GetError() << "\n";
    }
    void Unplug() {
        if (Joystick != nullptr) SDL_JoystickClose(Joystick);
        Joystick = nullptr;
        SDL_JoystickDetachVirtual(Index);
    }
    // A virtual button is a state that the game's thread reads when it pumps its events: a
    // press and its release between two pumps would never be seen. Each change waits until
    // the game's pump has turned it into its event (up to ten seconds, a loaded machine).
    void Press(SDL_GameControllerButton button) {
        SetButtonSeen(button, 1, SDL_CONTROLLERBUTTONDOWN);
        SetButtonSeen(button, 0, SDL_CONTROLLERBUTTONUP);
    }

  private:
    void SetButtonSeen(SDL_GameControllerButton button, Uint8 down, Uint32 type) {
        const int before = ButtonEventsSeen[type == SDL_CONTROLLERBUTTONDOWN].load();
        SDL_JoystickSetVirtualButton(Joystick, button, down);
        for (int waited = 0; waited < 1000; ++waited) {
            std::this_thread::sleep_for(10ms);
            if (ButtonEventsSeen[type == SDL_CONTROLLERBUTTONDOWN].load() != before) return;
        }
        std::cerr << "pad_driver: the game never saw a button change\n";
    }
};

Sint16 AxisOf(double value) {
    return static_cast<Sint16>(std::max(-1.0, std::min(1.0, value)) * 32767.0);
}

void FollowPlan(const std::string& path) {
    // The game starts the controller support once its window is open.
    for (int tries = 0; SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && tries < 6000; ++tries)
        std::this_thread::sleep_for(10ms);
    SDL_AddEventWatch(CountButtonEvent, nullptr);
    VirtualPad pad;
    pad.Plug();
    std::ifstream plan(path);
    std::string line;
    while (std::getline(plan, line)) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        if (word == "wait") {
            double seconds = 0;
            words >> seconds;
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        } else if (word == "await") {
            std::string file;
            words >> file;
            while (!std::ifstream(file))
                std::this_thread::sleep_for(20ms);
        } else if (word == "signal") {
            std::string file;
            words >> file;
            std::ofstream{file};
        } else if (word == "stick") {
            double x = 0, y = 0;
            words >> x >> y;
            SDL_JoystickSetVirtualAxis(pad.Joystick, SDL_CONTROLLER_AXIS_LEFTX, AxisOf(x));
            SDL_JoystickSetVirtualAxis(pad.Joystick, SDL_CONTROLLER_AXIS_LEFTY, AxisOf(y));
        } else if (word == "press") {
            std::string name;
            int count = 1;
            words >> name >> count;
            for (int press = 0; press < count; ++press)
                pad.Press(Buttons.at(name));
        } else if (word == "unplug") {
            pad.Unplug();
        } else if (word == "plug") {
            pad.Plug();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace garmentia;
    if (argc < 2) {
        std::cerr << "usage: pad_driver PLAN [game options...]\n";
        return 2;
    }
    const Options options = ParseOptions(std::vector<std::string>(argv + 2, argv + argc));
    std::string failure;
    const std::unique_ptr<SdlBackend> backend = SdlBackend::Open(
        {options.Fullscreen, options.Scale, !options.NoAudio, !options.NoMouse}, failure);
    if (!backend) {
        std::cerr << "pad_driver: " << failure << "\n";
        return 1;
    }
    std::thread hands(FollowPlan, std::string(argv[1]));
    hands.detach(); // the game's end ends the program, wherever the plan is
    return RunOnBackend(*backend, options, std::cerr);
}
