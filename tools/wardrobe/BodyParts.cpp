/*
 * Builds the outlines of the bare body from the shared measures and paints them in the fur colour,
 * back to front: legs, feet, torso, arms, paws. Outlines are made for the left side or half and
 * mirrored about Cx, so a change to one side reaches the other.
 */
#include "BodyParts.h"

namespace garmentia::wardrobe {

Path LeftLegOutline(const Body& b) {
    // The leg starts 4 units above the hip, so its top lies within the torso painted later.
    return Closed({{b.Cx - b.HipHalf + 2, b.HipY - 4},
                   {b.Cx - b.HipHalf, b.HipY},
                   {b.Cx - b.AnkleOuter, b.AnkleY},
                   {b.Cx - b.AnkleInner, b.AnkleY},
                   {b.Cx - 2, b.CrotchY},
                   {b.Cx - 2, b.HipY - 4}});
}

Path TorsoOutline(const Body& b) {
    const Pt cap = b.ShoulderCap();
    // Runs from the centre of the neck down the left side to the crotch; Symmetric adds the right
    // half.
    Path half{{b.Cx, b.NeckY - 3}, {b.Cx - b.NeckHalf, b.NeckY - 3}};
    Append(half, Curve(half.back(), {b.Cx - b.NeckHalf, b.ShoulderY}, {cap.X + 5, b.ShoulderY}, 3));
    Append(half, Curve(half.back(), {cap.X, b.ShoulderY}, cap, 2));
    Append(half, {{b.Cx - b.ArmpitHalf, b.ArmpitY},
                  {b.Cx - b.WaistHalf, b.WaistY},
                  {b.Cx - b.HipHalf, b.HipY}});
    Append(half, Curve(half.back(), {b.Cx - b.HipHalf + 2, b.CrotchY}, {b.Cx - 3, b.CrotchY}, 4));
    return Symmetric(half, b.Cx);
}

Path LeftArmOutline(const Body& b) {
    const Pt cap = b.ShoulderCap();
    return Closed({{cap.X + 5, b.ShoulderY},
                   cap,
                   {b.Cx - b.WristOuter, b.WristY},
                   {b.Cx - b.WristInner, b.WristY},
                   {b.Cx - b.ArmpitHalf, b.ArmpitY},
                   {cap.X + 7, b.ShoulderY + 6}});
}

// A fill seed has to lie inside its outline, so this takes the midpoint between the arm's edges
// halfway from armpit to wrist. For the G body y is 170, the edges are 34 and 42, and the seed is
// (38, 170).
Pt LeftArmMiddle(const Body& b) {
    const int y = (b.ArmpitY + b.WristY) / 2;
    return {(b.ArmOuterX(y) + b.ArmInnerX(y)) / 2, y};
}

void PaintBareBody(DrawingBuilder& builder, const Body& b, int fur) {
    const Path leg = LeftLegOutline(b);
    // For the G body this is (56, 250), between leg edges at 47 and 63; its mirror image is 2 * 67
    // - 56 = 78.
    const Pt legSeed{b.Cx - (b.AnkleOuter + b.AnkleInner) / 2, b.KneeY + 10};
    const Pt foot = b.Foot();
    PaintArea(builder,
              {{leg, Mirror(leg, b.Cx)}, {legSeed, {2 * b.Cx - legSeed.X, legSeed.Y}}, fur});
    for (int side : {-1, 1}) {
        const Pt centre{b.Cx + side * (b.Cx - foot.X), foot.Y};
        PaintArea(builder, {{EllipsePath(centre, b.FootRx, b.FootRy)}, {centre}, fur});
        // Two short strokes at the lower edge of the foot mark the toes.
        DrawLines(builder,
                  {{{centre.X - 3, centre.Y + b.FootRy - 2}, {centre.X - 3, centre.Y + 1}},
                   {{centre.X + 3, centre.Y + b.FootRy - 2}, {centre.X + 3, centre.Y + 1}}});
    }
    PaintArea(builder, {{TorsoOutline(b)}, {{b.Cx, b.WaistY}}, fur});
    const Path arm = LeftArmOutline(b);
    const Pt armSeed = LeftArmMiddle(b);
    PaintArea(builder,
              {{arm, Mirror(arm, b.Cx)}, {armSeed, {2 * b.Cx - armSeed.X, armSeed.Y}}, fur});
    const Pt paw = b.Paw();
    for (Pt centre : {paw, Pt{2 * b.Cx - paw.X, paw.Y}})
        PaintArea(builder, {{EllipsePath(centre, 6, 5, 24)}, {centre}, fur});
}

} // namespace garmentia::wardrobe
