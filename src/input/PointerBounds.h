#pragma once
// How far the game's pointer may go, in the closet and in the artist mode alike; the mouse is
// held to the same box.

namespace garmentia {

inline constexpr int PointerLeft = 2, PointerRight = 622, PointerTop = 2, PointerBottom = 320;

} // namespace garmentia
