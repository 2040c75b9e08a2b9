/*
 * Turns the body measures into outline positions by drawing straight lines between neighbouring
 * joints, and supplies one set of measures for each side. Results are for the left half; callers
 * mirror them about Cx.
 */
#include "Body.h"

namespace garmentia::wardrobe {

namespace {
// The x at height y on the straight line from (from, fromY) to (to, toY).
int Lerp(int from, int to, int y, int fromY, int toY) {
    if (toY == fromY) return from;
    // Multiplying before dividing keeps the fraction until the end. For the G body SideX(169) is
    // 48 + 4 * 25 / 28 = 51. Heights beyond the two ends are extrapolated, not clamped.
    return from + (to - from) * (y - fromY) / (toY - fromY);
}
} // namespace

int Body::ArmOuterX(int y) const {
    const Pt cap = ShoulderCap();
    return Lerp(cap.X, Cx - WristOuter, y, cap.Y, WristY);
}

int Body::ArmInnerX(int y) const {
    return Lerp(Cx - ArmpitHalf, Cx - WristInner, y, ArmpitY, WristY);
}

int Body::SideX(int y) const {
    if (y <= WaistY) return Lerp(Cx - ArmpitHalf, Cx - WaistHalf, y, ArmpitY, WaistY);
    return Lerp(Cx - WaistHalf, Cx - HipHalf, y, WaistY, HipY);
}

int Body::LegOuterX(int y) const {
    return Lerp(Cx - HipHalf, Cx - AnkleOuter, y, HipY, AnkleY);
}

int Body::LegInnerX(int y) const {
    return Lerp(Cx - 2, Cx - AnkleInner, y, CrotchY, AnkleY);
}

const Body& GBody() {
    // Built on the first call and then shared, so the returned reference stays valid.
    static const Body body = [] {
        Body b;
        b.Cx = 67;
        b.WristOuter = 40;
        b.WristInner = 31;
        return b;
    }();
    return body;
}

const Body& BBody() {
    static const Body body = [] {
        Body b;
        b.Cx = 199;
        b.ShoulderHalf = 25;
        b.ArmpitHalf = 21;
        b.WaistHalf = 19;
        b.HipHalf = 21;
        b.WristOuter = 42;
        b.WristInner = 33;
        b.AnkleOuter = 17;
        b.FootOffset = 12;
        b.FootRx = 12;
        return b;
    }();
    return body;
}

} // namespace garmentia::wardrobe
