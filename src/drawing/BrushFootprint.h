#pragma once
// Which offsets around a point a brush covers, in the order they are drawn.
#include <cstdint>
#include <vector>

namespace garmentia {

struct BrushOffset {
    int I = 0;
    int J = 0;
    friend bool operator==(const BrushOffset&, const BrushOffset&) = default;
};

// The round brush is a little fuller for stamps than for strokes.
enum class BrushUse { Stroke, Stamp };

// Shapes outside 1-7 cover nothing; a round brush of size 0 covers nothing.
void BuildBrushFootprint(int shape, int size, BrushUse use, std::vector<BrushOffset>& offsets);

// The largest size the brush may take for an event whose every offset costs
// `pixelsPerOffset` pixels, so that a single event never touches more than a whole
// screen's worth of pixels. Sizes at or below 1 are returned unchanged (they cover at
// most one offset), so are sizes that already fit; no size goes beyond the screen width.
int LimitBrushSize(int shape, int size, std::int64_t pixelsPerOffset);

} // namespace garmentia
