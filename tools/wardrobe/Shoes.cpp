/*
 * Draws a pair of shoes or boots per style on whichever body is passed in. BuildShoe outlines the
 * left shoe, mirrors it about the body's centre line, paints both in one area and then adds the
 * details to each foot.
 */
#include "FootShapes.h"
#include "Footwear.h"
#include "Painter.h"
#include "Palette.h"
#include "Trims.h"

namespace garmentia::wardrobe {

namespace {

Path LeftShoe(const Body& b, const ShoeStyle& s) {
    // A positive ShaftTopY makes a boot: down the outer leg, around the foot and up the inner leg,
    // two pixels clear of the leg. Otherwise the foot arc is closed by a curve back to its start.
    if (s.ShaftTopY > 0) {
        Path boot{{b.LegOuterX(s.ShaftTopY) - 2, s.ShaftTopY},
                  {b.LegOuterX(b.AnkleY) - 2, b.AnkleY}};
        Append(boot, FootArc(b, 3));
        Append(boot, {{b.LegInnerX(b.AnkleY) + 2, b.AnkleY},
                      {b.LegInnerX(s.ShaftTopY) + 2, s.ShaftTopY}});
        return Closed(boot);
    }
    Path shoe = FootArc(b, 2);
    const Pt foot = b.Foot();
    Append(shoe, Curve(shoe.back(), {foot.X, foot.Y - 3}, shoe.front(), 6));
    return Closed(shoe);
}

void DrawShoeDetails(DrawingBuilder& builder, const Body& b, const ShoeStyle& s, int colour,
                     int side) {
    const Pt foot = b.Foot();
    // dx < 0 points to the outer side of the foot, on either foot.
    auto at = [&](int dx, int dy) {
        // With the centre at 100 and the foot at 80, dx = -4 gives 76 for side -1 and 124 for side
        // 1, a mirrored pair.
        return Pt{b.Cx + side * (b.Cx - foot.X) - side * dx, foot.Y + dy};
    };
    if (s.Strap) {
        DrawLines(builder, {{at(-4, -2), at(4, -2)}});
        DrawButtons(builder, at(-5, -2), foot.Y - 2, 1);
    }
    if (s.Laces)
        for (int dy = -6; dy <= -2; dy += 2)
            DrawLines(builder, {{at(-3, dy), at(3, dy)}}, White);
    if (s.ToeCap) DrawLines(builder, {Curve(at(-6, b.FootRy + 1), at(-4, 0), at(-11, 0), 4)});
    if (s.Buckle) {
        // On a boot the buckle sits midway between shaft top and ankle; foot.Y is subtracted
        // because `at` adds it again.
        const int y = s.ShaftTopY > 0 ? (s.ShaftTopY + b.AnkleY) / 2 - foot.Y : -2;
        DrawLines(builder, {BoxPath(at(-3, y - 2), at(3, y + 2))}, 4);
    }
    if (s.Pompom) builder.Dot(at(0, -3), 6, White);
    if (s.Stripe) DrawLines(builder, {{at(-9, 2), at(-2, -1), at(5, 3)}}, White);
    if (s.Eyes)
        for (int dx : {-3, 3}) {
            // White goes first, since the small black pupil has to lie on top.
            builder.Dot(at(dx, -5), 4, White);
            builder.Dot(at(dx, -5), 1, Black);
        }
    if (s.Slits)
        for (int dx : {-4, 0, 4})
            DrawLines(builder, {{at(dx, -1), at(dx, 3)}});
    if (s.Heel > 0) {
        const int bottom = b.FootRy + 3;
        const Path heel = BoxPath(at(3, bottom), at(7, bottom + s.Heel));
        // The heel is a separate box below the foot, so it needs its own seed: a heel of 4 puts it
        // 3 below the box's top.
        PaintArea(builder, {{heel}, {at(5, bottom + s.Heel / 2 + 1)}, colour});
    }
}

Record BuildShoe(const Body& b, int item, const char* what, const ShoeStyle& s) {
    DrawingBuilder builder;
    const int colour = ItemColours[static_cast<std::size_t>(item)];
    const Path shoe = LeftShoe(b, s);
    const Pt foot = b.Foot();
    const Pt seed{foot.X, foot.Y + 3};
    std::vector<Pt> seeds{seed, {2 * b.Cx - seed.X, seed.Y}};
    // A boot gets an extra seed in each shaft, four pixels below the top and halfway across the
    // leg.
    if (s.ShaftTopY > 0) {
        const int y = s.ShaftTopY + 4;
        const int x = (b.LegOuterX(y) + b.LegInnerX(y)) / 2;
        seeds.push_back({x, y});
        seeds.push_back({2 * b.Cx - x, y});
    }
    PaintArea(builder, {{shoe, Mirror(shoe, b.Cx)}, seeds, colour});
    for (int side : {-1, 1})
        DrawShoeDetails(builder, b, s, colour, side);
    return {ItemName(item, what), builder.Pairs()};
}

} // namespace

std::vector<Record> BuildShoes(const Body& body, const std::vector<NamedShoe>& styles) {
    std::vector<Record> records;
    for (const NamedShoe& shoe : styles)
        records.push_back(BuildShoe(body, static_cast<int>(records.size()), shoe.What, shoe.Style));
    return records;
}

} // namespace garmentia::wardrobe
