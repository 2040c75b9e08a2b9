#pragma once
// The game's whole state: one instance for the run, read and written by every subsystem.
// Integers hold 16-bit values (files are range-checked as they are read); reals are
// single precision as the game's arithmetic expects.
#include <array>
#include <cstdint>
#include <string>

#include "drawing/DrawingState.h"
#include "platform/Display.h"

namespace garmentia {

struct ColourScheme {
    int Foreground = 0;
    int Background = 0;
};

struct WornList {
    // Rows 1..Count hold (kind, item index) in the order put on; row 0 is never used.
    std::array<std::array<int, 2>, 11> Rows{};
    int Count = 0;
};

inline constexpr int DrawingSlots = 10;
inline constexpr int DrawingSlotEntries = 2001; // entry 0 count, 1..2000 pairs
using DrawingPair = std::array<std::int16_t, 2>;
using DrawingSlot = std::array<DrawingPair, DrawingSlotEntries>;
using DrawingStoreTable = std::array<DrawingSlot, DrawingSlots>;

inline constexpr int KindCount = 14;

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

inline const std::string StartTitleText =
    "Garmentia Version 2.3   Copyright (C) 2026-2027 Garmentia Workshop";
inline const std::string StartCommandBar =
    "[ <C>lose  <O>pen doors     <G>et out   <P>ut away     Be an <A>rtist ]";

struct GameState {
    // --- scalars ---
    int ScreenColumns = 80;
    int ScreenRows = 43;
    float SoundLevel = 2.0f;
    int MusicTempo = 250;
    std::string MusicPrefix = "MB";
    std::string TitleText = StartTitleText;
    std::string CommandBar = StartCommandBar;
    int VisiblePage = 0;
    int WorkPage = 1;
    int PointerX = 0, PointerY = 0;
    int MousePresent = 0;
    int ExtentX = 639, ExtentY = 349;
    int ErrorCode = 0;
    std::string MessageText;
    std::string CommandLetter = " ";
    int KeyCode = 0;
    int KeyLetter = 0;
    int KeyDigit = 0;
    int StatusFlag = 0;
    int FigureX = 0;
    int GFigure = 0, BFigure = 0;
    int OpenCompartment = 0;
    std::string OpenCompartmentName;
    int PointedCompartment = 0;
    int ActiveKind = 0;
    int ActiveItem = 0;
    int WaitNoticeShown = 0;

    // --- tables ---
    std::array<ColourScheme, 11> ColourSchemes = StartColourSchemes;
    std::array<int, 17> PaletteMap{};
    std::array<std::string, 41> ClosetRows{};
    DrawingStoreTable DrawingStore{};
    WornList GWorn, BWorn;
    ImageBlock PointerImage{212}, ArtistPointerImage{212};
    std::array<ImageBlock, 8> FigureIcons{ImageBlock{1000}, ImageBlock{1000}, ImageBlock{1000},
                                          ImageBlock{1000}, ImageBlock{1000}, ImageBlock{1000},
                                          ImageBlock{1000}, ImageBlock{1000}};
    ImageBlock EmptyIconImage{1000};
    ImageBlock EmptyStageImage{18000}, GStageImage{18000}, BStageImage{18000};

    // --- pointer (main loop and pointer movement) ---
    int PointerStep = 0;
    int PointerShownX = 0, PointerShownY = 0;

    // --- closet data file patterns ---
    std::string FloorPattern, WallPattern, FillPattern1, FillPattern2, FillPattern3;

    // --- drawing files, tiles and the engine ---
    std::array<std::string, DrawingSlots> SlotNames{};
    std::array<bool, KindCount + 1> KindScanned{}; // indexed by kind 1-14
    std::array<std::string, 11> TileStrings{};
    int CurrentTile = 0;
    DrawingState Drawing;

    // --- memory the mouse driver layer keeps between calls ---
    struct MouseDriverMemory {
        int CursorShown = 0;       // the driver's own cursor; the game never shows it
        bool VectorTested = false; // the vector test runs on the first MouseInit only
        bool ButtonsArmed = false; // a press is reported once, then re-armed on release
        int AccumulatedButtons = 0;
    } MouseDriver;

    // --- memory the library helpers keep between calls ---
    struct LibraryMemory {
        bool TuneStarted = false;
        int PreviousNote = 0;
        std::int64_t PaceWaitLastReading = 0; // ten-thousandths of a second
        std::int64_t ShowClockLastSecond = -1;
    } Library;

    // --- error trap ---
    bool ErrorTrapOn = false;
};

} // namespace garmentia
