#pragma once
// What the pointing device reports, in 640x350 screen pixels, before any driver logic.
// Backends write it; the mouse driver layer (input/) reads it to answer its services.
namespace garmentia {

struct MouseHardware {
    bool Installed = false; // false: no driver (the interrupt vector is null)
    int ButtonCount = 2;    // what the driver's reset reports (-1 is a two-button mouse too)
    int X = 0, Y = 0;       // unconfined position of the device
    int ButtonMask = 0;     // 1 left, 2 right, 4 middle
};

} // namespace garmentia
