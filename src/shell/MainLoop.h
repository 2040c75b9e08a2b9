#pragma once
// The game's one command loop. Each pass flashes a pending message, shows the pointer,
// follows the mouse and the movement keys until a command key or a button arrives, removes
// the pointer (with XOR, so no page keeps it) and hands the command on. It leaves only
// through ExitGame.
#include <functional>

#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia {

[[noreturn]] void MainLoop(GameState& state, ScreenServices& services);

// One pass from the loop's head to the end of the command it dispatched.
void RunMainLoopPass(GameState& state, ScreenServices& services);

// A right click (key 32, letter "N") means "G" or "P" by where the pointer is: on the figure
// strip, by whether that side has a figure; in a compartment column, by whether a figure
// wears the open compartment's kind. Elsewhere CommandLetter stays as it is.
void ChooseRightClickCommand(GameState& state);

// --- a test hook: watching the loop from outside ---
// Head: a pending message is shown and the pointer not yet drawn. CommandChosen: the input
// cycle has ended and the pointer is removed again, before the command is acted on.
enum class MainLoopMoment { Head, CommandChosen };
using MainLoopWatcher =
    std::function<void(MainLoopMoment, const GameState&, const ScreenServices&)>;
// Only tests set a watcher; the game never does, and an empty one is never called. It sees
// the state and services read-only, so watching cannot change what the game does.
void WatchMainLoop(MainLoopWatcher watcher);

} // namespace garmentia
