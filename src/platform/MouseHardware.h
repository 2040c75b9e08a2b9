#pragma once
// What the pointing device reports, in 640x350 screen pixels, before any driver logic.
// Backends write it; the mouse driver layer (input/) reads it to answer its services.
#include "platform/Display.h"

namespace garmentia {

// The rectangle the driver confines positions to (its horizontal and vertical range).
struct MouseRange {
    int Left = 0, Top = 0, Right = Display::LastX, Bottom = Display::LastY;
};

struct MouseHardware {
    bool Installed = false; // false: no driver (the interrupt vector is null)
    int ButtonCount = 2;    // what the driver's reset reports (-1 is a two-button mouse too)
    int X = 0, Y = 0;       // unconfined position of the device
    int ButtonMask = 0;     // 1 left, 2 right, 4 middle
    // The driver's own state, kept here so it lives with this device; the driver layer in
    // input/ owns its rules (ConfinedPosition gives the position the driver reports).
    MouseRange Range;
    bool DriverCursorShown = false;
};

} // namespace garmentia
