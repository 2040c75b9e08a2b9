#pragma once
// The ground floor of the game's state: what every floor above reads and writes - the
// sound level, the display pages, the colours, the pending message and the error number.
// Each floor above adds its own part by deriving from the one below, so a function takes the
// state of the floor it works on and the shell alone holds the whole game (GameState, in
// shell/GameState.h).
// Integers hold 16-bit values (files are range-checked as they are read); reals are single
// precision as the game's arithmetic expects.
#include <array>
#include <string>

#include "common/Version.h"
#include "platform/Display.h"

namespace garmentia {

class ErrorTrap;

// Whether an ErrorTrap is alive (common/ErrorTrap.h); only the trap itself switches it.
class ErrorTrapSwitch {
  public:
    bool On() const { return on_; }

  private:
    friend class ErrorTrap;
    bool on_ = false;
};

struct ColourScheme {
    int Foreground = 0;
    int Background = 0;
};

inline const std::array<ColourScheme, 11> StartColourSchemes{{
    {7, 0},
    {11, 1},
    {0, 3},
    {0, 2},
    {7, 5},
    {14, 4},
    {0, 6},
    {14, 1},
    {5, 6},
    {13, 5},
    {7, 0},
}};

// The text grid of the graphics screen: ScreenColumns is the line width the text helpers
// are given.
inline constexpr int ScreenColumns = Display::GraphicsTextColumns;
inline constexpr int ScreenRows = Display::GraphicsTextRows;

inline const std::string TitleText = "Garmentia Version " + std::string(GameVersion) +
                                     "   Copyright (C) 2026-2027 Garmentia Workshop";
inline const std::string CommandBar =
    "[ <C>lose  <O>pen doors     <G>et out   <P>ut away     Be an <A>rtist ]";
// Where the command bar stands, on the last row; that row is also where messages flash.
inline constexpr int CommandBarRow = ScreenRows, CommandBarColumn = 5;

// SoundLevel with the sound on (0 is off).
inline constexpr float SoundOnLevel = 2.0f;

struct SharedState {
    float SoundLevel = SoundOnLevel;
    int VisiblePage = 0;
    int WorkPage = 1;
    int ErrorCode = 0;
    std::string MessageText;
    std::string CommandLetter = " ";
    int WaitNoticeShown = 0;
    std::array<ColourScheme, 11> ColourSchemes = StartColourSchemes;
    std::array<int, 17> PaletteMap{};
    ErrorTrapSwitch Trap;
};

} // namespace garmentia
