/*
 * Samples an arc of the foot's ellipse as 13 points, 20 degrees apart, left open at the top for
 * the caller to join up.
 */
#include "FootShapes.h"

#include <cmath>
#include <numbers>

namespace garmentia::wardrobe {

Path FootArc(const Body& b, int margin) {
    const Pt foot = b.Foot();
    Path arc;
    constexpr int Steps = 12;
    for (int step = 0; step <= Steps; ++step) {
        // 150 degrees is upper left, 270 (step 6) the bottom, 390 upper right.
        const double degrees = 150.0 + 240.0 * step / Steps;
        const double angle = degrees * std::numbers::pi / 180.0;
        arc.push_back(
            {foot.X + static_cast<int>(std::lround((b.FootRx + margin) * std::cos(angle))),
             foot.Y - static_cast<int>(std::lround((b.FootRy + margin) * std::sin(angle)))});
    }
    return arc;
}

} // namespace garmentia::wardrobe
