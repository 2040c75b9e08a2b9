/*
 * Cuts skirts and trousers from one set of style settings. BuildBottom makes the left half of an
 * outline, mirrors and fills it, then adds seams and trims on top. The half outlines, the fill
 * seeds and the detail lines derive from the same Body measures and hem, so a change to one has to
 * be carried through to the others.
 */
#include "Bottoms.h"

#include <algorithm>

#include "Painter.h"
#include "Palette.h"
#include "Trims.h"

namespace garmentia::wardrobe {

namespace {

int TopY(const Body& b) {
    return b.WaistY - 3;
}

// The waistband's seam meets the outline at a corner of its own, so a belt fill is closed.
Pt WaistbandCorner(const Body& b) {
    // For the G body the seam lies at y 173, where the side is at x 52, so the corner is (50,
    // 173); the margin of 2 keeps the cloth outside the body.
    return {b.SideX(TopY(b) + 4) - 2, TopY(b) + 4};
}

Path SkirtHalf(const Body& b, const BottomStyle& s) {
    const int top = TopY(b);
    Path half{{b.Cx, top}, {b.SideX(top) - 2, top}, WaistbandCorner(b)};
    // A hem at or above the hip skips the hip corner, since the outline would otherwise run down
    // and back up; the edge then comes from the torso side at the hem.
    if (s.HemY > b.HipY) Append(half, {{b.Cx - b.HipHalf - 2, b.HipY}});
    const int edge = s.HemY > b.HipY ? b.Cx - b.HipHalf - 2 : b.SideX(s.HemY) - 2;
    const Pt corner{edge - s.Flare, s.HemY};
    Append(half, {corner});
    if (s.Zigzag) {
        // Teeth are 4 wide and 3 high. From a corner at x 42 with the hem at 240 the points are
        // (46, 237), (50, 240), (54, 237), and so on, stopping short of the centre.
        for (int x = corner.X + 4, step = 0; x < b.Cx; x += 4, ++step)
            Append(half, {{x, s.HemY + (step % 2 == 0 ? -3 : 0)}});
        // Ending exactly on the centre line lets the mirrored half join without a gap.
        Append(half, {{b.Cx, s.HemY}});
    } else {
        // A plain hem sags 3 units towards the centre.
        Append(half, Curve(corner, {(corner.X + b.Cx) / 2, s.HemY + 3}, {b.Cx, s.HemY + 3}, 4));
    }
    return half;
}

Path TrouserHalf(const Body& b, const BottomStyle& s) {
    const int top = TopY(b);
    // The clamp keeps a flared leg from crossing the centre line: on the G body a hem at 282 with
    // flare 10 gives 61 + 2 + 5 = 68, which is cut to 66.
    const int inner = std::min(b.LegInnerX(s.HemY) + 2 + s.Flare / 2, b.Cx - 1);
    return {{b.Cx, top},
            {b.SideX(top) - 2, top},
            WaistbandCorner(b),
            {b.Cx - b.HipHalf - 2, b.HipY},
            {b.LegOuterX(s.HemY) - 2 - s.Flare, s.HemY},
            {inner, s.HemY},
            {b.Cx, b.CrotchY + 2}};
}

std::vector<Pt> Seeds(const Body& b, const BottomStyle& s) {
    std::vector<Pt> seeds{{b.Cx, b.HipY - 8}};
    if (!s.Skirt) {
        // Trousers get a further seed halfway down either leg. For the G body with the hem at 282
        // these are (55, 245) and (79, 245).
        const int y = (b.CrotchY + s.HemY) / 2;
        const int x = (b.LegOuterX(y) + b.LegInnerX(y)) / 2;
        seeds.push_back({x, y});
        seeds.push_back({2 * b.Cx - x, y});
    }
    return seeds;
}

Path Waistband(const Body& b) {
    const Pt corner = WaistbandCorner(b);
    return {corner, {2 * b.Cx - corner.X, corner.Y}};
}

void DrawSkirtDetails(DrawingBuilder& builder, const Body& b, const BottomStyle& s) {
    // Five lines start 7 apart below the waist and fan out with the flare; a flare of 12 sets them
    // 11 apart at the hem.
    if (s.Pleats)
        for (int pleat = -2; pleat <= 2; ++pleat)
            DrawLines(builder, {{{b.Cx + pleat * 7, b.HipY - 6},
                                 {b.Cx + pleat * (7 + s.Flare / 3), s.HemY}}});
    for (int tier = 1; tier <= s.Tiers; ++tier) {
        // Splits hip to hem into Tiers + 1 equal bands: with the hem at 254 and two tiers the
        // lines fall at 214 and 234. The hem must differ from HipY, which the next line divides
        // by.
        const int y = b.HipY + tier * (s.HemY - b.HipY) / (s.Tiers + 1);
        const int edge = b.Cx - b.HipHalf - s.Flare * (y - b.HipY) / (s.HemY - b.HipY);
        DrawLines(builder, {{{edge, y}, {2 * b.Cx - edge, y}}});
    }
}

void DrawTrouserDetails(DrawingBuilder& builder, const Body& b, const BottomStyle& s) {
    // The seam starts one unit below the waistband line and stops short of the crotch.
    DrawLines(builder, {{{b.Cx, TopY(b) + 5}, {b.Cx, b.CrotchY - 2}}});
    for (int side : {-1, 1}) {
        // Details are worked out for the left leg and reflected for the right one.
        auto mirror = [&](Pt p) { return side < 0 ? p : Pt{2 * b.Cx - p.X, p.Y}; };
        const int legY = (b.CrotchY + s.HemY) / 2;
        if (s.Pockets)
            DrawLines(builder, {{mirror({b.SideX(TopY(b) + 5) + 1, TopY(b) + 5}),
                                 mirror({b.Cx - b.HipHalf + 1, b.HipY - 6})}});
        if (s.Creases)
            DrawLines(
                builder,
                {{mirror({(b.LegOuterX(b.HipY + 10) + b.LegInnerX(b.HipY + 10)) / 2, b.HipY + 10}),
                  mirror({(b.LegOuterX(s.HemY - 8) + b.LegInnerX(s.HemY - 8)) / 2, s.HemY - 8})}});
        // Follows the widened leg edges one unit inside the outline, with the same kind of clamp
        // at the centre as TrouserHalf.
        if (s.Cuffs)
            DrawLines(builder,
                      {{mirror({b.LegOuterX(s.HemY - 6) - 1 - s.Flare, s.HemY - 6}),
                        mirror({std::min(b.LegInnerX(s.HemY - 6) + 1 + s.Flare / 2, b.Cx - 2),
                                s.HemY - 6})}});
        if (s.CargoPockets) {
            const int x = b.LegOuterX(legY);
            DrawLines(builder, {BoxPath(mirror({x + 1, legY - 6}), mirror({x + 7, legY + 6}))});
        }
    }
}

void DrawBib(DrawingBuilder& builder, const Body& b, int colour) {
    const Path bib = BoxPath({b.Cx - 11, b.ShoulderY + 16}, {b.Cx + 11, TopY(b) + 2});
    PaintArea(builder, {{bib}, {{b.Cx, b.ShoulderY + 24}}, colour});
    DrawLines(builder, {BoxPath({b.Cx - 5, b.ShoulderY + 22}, {b.Cx + 5, b.ShoulderY + 30})});
    for (int side : {-1, 1}) {
        DrawStrap(builder,
                  {{b.Cx + side * 10, b.ShoulderY + 17}, {b.Cx + side * 15, b.ShoulderY - 1}},
                  colour);
        DrawButtons(builder, {b.Cx + side * 9, b.ShoulderY + 19}, b.ShoulderY + 19, 1);
    }
}

Record BuildBottom(const Body& b, int item, const char* what, const BottomStyle& s) {
    DrawingBuilder builder;
    const int colour = ItemColours[static_cast<std::size_t>(item)];
    // Goes first so that the trousers, whose top edge lies 2 units above the bib's lower edge, are
    // drawn over the join.
    if (s.Bib) DrawBib(builder, b, colour);
    const Path half = s.Skirt ? SkirtHalf(b, s) : TrouserHalf(b, s);
    PaintArea(
        builder,
        {{Symmetric(half, b.Cx)}, Seeds(b, s), colour, s.Patterned ? ItemTile(item) : NoTile});
    DrawLines(builder, {Waistband(b)});
    if (s.Skirt)
        DrawSkirtDetails(builder, b, s);
    else
        DrawTrouserDetails(builder, b, s);
    // The fill spreads until it meets Black, so the waistband line must already be there to hold
    // it out of the garment below. The buckle comes last, on top of the belt.
    if (s.Belt) {
        builder.Fill({b.Cx - 8, TopY(b) + 2}, Black, Black);
        DrawLines(builder, {BoxPath({b.Cx - 3, TopY(b) + 1}, {b.Cx + 3, TopY(b) + 4})}, 4);
    }
    return {ItemName(item, what), builder.Pairs()};
}

} // namespace

std::vector<Record> BuildBottoms(const Body& body, const std::vector<NamedBottom>& styles) {
    std::vector<Record> records;
    // The item number is the entry's place in the list, starting at 0, and selects its colour,
    // tile and name; reordering the list changes them.
    for (const NamedBottom& bottom : styles)
        records.push_back(
            BuildBottom(body, static_cast<int>(records.size()), bottom.What, bottom.Style));
    return records;
}

} // namespace garmentia::wardrobe
