#pragma once
// The brush shapes a drawing picks by number. A stored drawing may name any number: one
// outside 1-7 is kept as it is and covers nothing.
namespace garmentia {

enum class BrushShape : int { Round = 1, Column, Row, Rising, Falling, Square, Diamond };

// The line shapes draw one styled line per offset; the others are solid.
inline bool IsLineShape(BrushShape shape) {
    return shape >= BrushShape::Column && shape <= BrushShape::Falling;
}

} // namespace garmentia
