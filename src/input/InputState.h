#pragma once
// The pointer's part of the game state: where it is and how it is drawn, the pictures cut
// from the pointer image file, and what the mouse driver layer keeps between calls.
#include <array>

#include "common/SharedState.h"
#include "platform/Display.h"

namespace garmentia {

struct MouseDriverMemory {
    int CursorShown = 0;       // the driver's own cursor; the game never shows it
    bool VectorTested = false; // the vector test runs on the first MouseInit only
    bool ButtonsArmed = false; // a press is reported once, then re-armed on release
    int AccumulatedButtons = 0;
};

struct InputState : SharedState {
    int PointerX = 0, PointerY = 0; // also the drawing engine's pen
    int MousePresent = 0;
    int PointerShownX = 0, PointerShownY = 0;
    ImageBlock PointerImage{212}, ArtistPointerImage{212};
    std::array<ImageBlock, 8> FigureIcons{ImageBlock{1000}, ImageBlock{1000}, ImageBlock{1000},
                                          ImageBlock{1000}, ImageBlock{1000}, ImageBlock{1000},
                                          ImageBlock{1000}, ImageBlock{1000}};
    ImageBlock EmptyIconImage{1000};
    MouseDriverMemory MouseDriver;
};

} // namespace garmentia
