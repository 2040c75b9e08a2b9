/*
 * Lists the offsets a brush covers around its centre and limits a brush's size by the drawing work
 * it would cause. BuildBrushFootprint refills the caller's vector in drawing order, while
 * LimitBrushSize uses the shape's growth, linear or square, to keep offsets times pixels within
 * about one screenful.
 */
#include "drawing/BrushFootprint.h"

#include <algorithm>
#include <cmath>

#include "drawing/DrawingState.h"

namespace garmentia {
namespace {

constexpr std::int64_t ScreenPixels = 640 * 350;
constexpr int LargestBrush = 640;
constexpr float HorizontalWeight = 0.765f;

// The footprint loops test at their end, so each runs at least once even when the bounds
// are the wrong way round (size 0 or negative).
template <class Body> void CountAtLeastOnce(int from, int to, Body body) {
    int value = from;
    do {
        body(value);
    } while (value++ < to);
}

float RoundThreshold(int size, BrushUse use) {
    // At size 3 the usual 1.89 would admit the corners, which weigh 1.765, and give a full square;
    // 1.1 leaves a plus of five offsets.
    if (size == 3) return 1.1f;
    const float factor = use == BrushUse::Stroke ? 0.21f : 0.214f;
    const float sizeReal = static_cast<float>(size);
    return factor * sizeReal * sizeReal;
}

void AddRound(int size, int half, BrushUse use, std::vector<BrushOffset>& offsets) {
    const float threshold = RoundThreshold(size, use);
    // Size 10 for strokes has threshold 21: i reaches 5 (19.1) but j stops at 4 (16), so the brush
    // is 11 wide and 9 high.
    CountAtLeastOnce(-half, size - half, [&](int i) {
        CountAtLeastOnce(-half, size - half, [&](int j) {
            const float weighted =
                HorizontalWeight * static_cast<float>(i * i) + static_cast<float>(j * j);
            if (weighted < threshold) offsets.push_back({i, j});
        });
    });
}

bool IsLineShape(int shape) {
    return shape >= 2 && shape <= 5;
}

} // namespace

void BuildBrushFootprint(int shape, int size, BrushUse use, std::vector<BrushOffset>& offsets) {
    offsets.clear();
    const int half = size / 2;
    // Size 4 runs from -2 to 1 and size 5 from -2 to 2: an even brush reaches one further on the
    // negative side.
    const int last = -half + size - 1;
    switch (static_cast<BrushShape>(shape)) {
    case BrushShape::Round:
        AddRound(size, half, use, offsets);
        break;
    case BrushShape::Column:
        CountAtLeastOnce(-half, last, [&](int j) { offsets.push_back({0, j}); });
        break;
    case BrushShape::Row:
        CountAtLeastOnce(-half, last, [&](int i) { offsets.push_back({i, 0}); });
        break;
    case BrushShape::Rising:
        CountAtLeastOnce(0, size - 1, [&](int m) { offsets.push_back({-half + m, half - m}); });
        break;
    case BrushShape::Falling:
        CountAtLeastOnce(0, size - 1, [&](int m) { offsets.push_back({-half + m, -half + m}); });
        break;
    case BrushShape::Square:
        CountAtLeastOnce(-half, last, [&](int i) {
            CountAtLeastOnce(-half, last, [&](int j) { offsets.push_back({i, j}); });
        });
        break;
    case BrushShape::Diamond:
        // Halving makes sizes 4 and 5 the same diamond of 13 offsets.
        CountAtLeastOnce(-half, half, [&](int i) {
            const int spread = std::abs(i);
            CountAtLeastOnce(spread - half, half - spread, [&](int j) {
                offsets.push_back({i, j});
            });
        });
        break;
    }
}

int LimitBrushSize(int shape, int size, std::int64_t pixelsPerOffset) {
    size = std::clamp(size, -LargestBrush, LargestBrush);
    if (size <= 1) return size;
    const std::int64_t offsetsAllowed = ScreenPixels / std::max<std::int64_t>(pixelsPerOffset, 1);
    std::int64_t largest = 0;
    if (IsLineShape(shape)) {
        largest = offsetsAllowed; // one offset per unit of size
    } else {
        // Area shapes cover at most (size + 1)^2 offsets.
        const auto side = static_cast<std::int64_t>(std::sqrt(static_cast<double>(offsetsAllowed)));
        // With 100 pixels per offset, 2240 offsets are allowed; the root is 47, so the size is 46
        // at most, as 47 squared is 2209.
        largest = side - 1;
    }
    // Never enlarges the brush, and keeps at least 1 even when no offset is allowed.
    return static_cast<int>(std::clamp<std::int64_t>(largest, 1, size));
}

} // namespace garmentia
