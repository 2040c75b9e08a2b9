#pragma once
// The start-up, in three phases that never go back: the title line on the text screen while
// the data files load, the credits on graphics page 0 with the sound question, and the
// closet drawn on the hidden page and shown in one step. It returns ready for the main loop,
// or ends the game through ExitGame (missing data, an unusable display, Esc at the question).
// It takes a GameState as constructed: the game's start values are its members' initialisers.
#include <string>

#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia {

// The credits lines under the title drawing (rows 38, 40, 41, 42).
inline const std::string MakerNotice = "Copyright (C) 2026-2027 Garmentia Workshop";
inline const std::string MakerName = "Garmentia Workshop";
inline const std::string MakerStreet = "7 Thimble Row, Buttonhole Lane";
inline const std::string MakerTown = "Needleford, Land of Make-Believe";

inline constexpr int ClosetPointerX = 325, ClosetPointerY = 150;

void StartUp(GameState& state, ScreenServices& services);

// The phases one by one, for tests that stop between them.
void RunTitlePhase(GameState& state, ScreenServices& services);
void RunCreditsPhase(GameState& state, ScreenServices& services);
void RunClosetPhase(GameState& state, ScreenServices& services);

} // namespace garmentia
