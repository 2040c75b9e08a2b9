/*
 * Turns legwear styles into records, first painting the whole garment as one area and then drawing
 * details on each leg. Outline builds the shape from LegPath, as one piece for tights and as a
 * single left leg otherwise, which BuildOne mirrors. SeamRows and DrawLegDetails must agree on the
 * rows of the coloured bands, because the band fills stop at the seams and the leg's outline.
 */
#include <algorithm>

#include "FootShapes.h"
#include "Footwear.h"
#include "Painter.h"
#include "Palette.h"
#include "Trims.h"

namespace garmentia::wardrobe {

namespace {

bool IsTights(const Body& b, const LegwearStyle& s) {
    // y grows downwards, so a smaller TopY is higher up.
    return s.TopY <= b.CrotchY;
}

int DetailTop(const Body& b, const LegwearStyle& s) {
    // Details of tights start just below the crotch, where the legs have parted. With CrotchY 200,
    // a TopY of 140 gives 204 and one of 240 stays 240.
    return std::max(s.TopY, b.CrotchY + 4);
}

// Heights of the seams that close a coloured band across the leg, top down.
std::vector<int> SeamRows(const Body& b, const LegwearStyle& s) {
    std::vector<int> rows;
    const int top = DetailTop(b, s);
    for (int stripe = 0; stripe < s.Stripes; ++stripe) {
        // With top at 100, two stripes give seams at 105, 108, 111 and 114.
        rows.push_back(top + 5 + stripe * 6);
        rows.push_back(top + 8 + stripe * 6);
    }
    if (s.Band >= 0) rows.push_back(top + 5);
    return rows;
}

// The left leg's outline from `top` down round the foot and back up, 1 pixel outside,
// with a corner on both edges at every seam row so the seams close their bands.
Path LegPath(const Body& b, const LegwearStyle& s, int top) {
    const std::vector<int> rows = SeamRows(b, s);
    Path path{{b.LegOuterX(std::max(top, b.HipY)) - 1, std::max(top, b.HipY)}};
    // The outline is straight between corners, so without one at a seam row a seam's end could
    // miss the edge and let the fill leak out.
    for (int y : rows)
        Append(path, {{b.LegOuterX(y) - 1, y}});
    Append(path, {{b.LegOuterX(b.AnkleY) - 1, b.AnkleY}});
    if (s.Footless)
        Append(path, {{b.LegOuterX(b.AnkleY) - 1, b.AnkleY + 2},
                      {b.LegInnerX(b.AnkleY) + 1, b.AnkleY + 2}});
    else
        Append(path, FootArc(b, 2));
    Append(path, {{b.LegInnerX(b.AnkleY) + 1, b.AnkleY}});
    // Walks the rows bottom up, since the path is now climbing the inner side.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        Append(path, {{b.LegInnerX(*row) + 1, *row}});
    return path;
}

Path Outline(const Body& b, const LegwearStyle& s) {
    if (!IsTights(b, s)) {
        Path leg = LegPath(b, s, s.TopY);
        Append(leg, {{b.LegInnerX(s.TopY) + 1, s.TopY}});
        return Closed(leg);
    }
    const int top = s.TopY;
    // The half starts and ends on the centre line Cx, so its mirror joins it at waist and crotch.
    Path half{{b.Cx, top}, {b.SideX(top) - 1, top}, {b.Cx - b.HipHalf - 1, b.HipY}};
    Append(half, LegPath(b, s, b.HipY));
    Append(half, {{b.Cx, b.CrotchY + 1}});
    return Symmetric(half, b.Cx);
}

int LegMiddleX(const Body& b, int y) {
    return (b.LegOuterX(y) + b.LegInnerX(y)) / 2;
}

void DrawLegDetails(DrawingBuilder& builder, const Body& b, const LegwearStyle& s, int side) {
    // Callers give left-leg coordinates; side 1 reflects them, so x 40 with Cx 60 becomes 80.
    auto at = [&](int x, int y) { return side < 0 ? Pt{x, y} : Pt{2 * b.Cx - x, y}; };
    auto seam = [&](int y) { return Path{at(b.LegOuterX(y) - 1, y), at(b.LegInnerX(y) + 1, y)}; };
    const int top = DetailTop(b, s);
    for (int stripe = 0; stripe < s.Stripes; ++stripe) {
        const int y = top + 5 + stripe * 6;
        DrawLines(builder, {seam(y), seam(y + 3)});
        // Row y + 2 lies between the seams at y and y + 3. The fill stops at black, so the seams
        // and the painted outline must be there first.
        builder.Fill(at(LegMiddleX(b, y + 2), y + 2), White, Black);
    }
    if (s.Band >= 0) {
        DrawLines(builder, {seam(top + 5)});
        builder.Fill(at(LegMiddleX(b, top + 2), top + 2), s.Band, Black);
    }
    // Uses TopY, not DetailTop, as the scallops sit on the garment's own edge.
    if (s.Frill)
        for (int x = b.LegOuterX(s.TopY); x <= b.LegInnerX(s.TopY); x += 3)
            builder.Dot(at(x, s.TopY), 3, White);
    if (s.Ribs)
        for (int offset = -3; offset <= 3; offset += 3)
            DrawLines(builder, {{at(LegMiddleX(b, top + 4) + offset, top + 4),
                                 at(LegMiddleX(b, b.AnkleY - 4) + offset, b.AnkleY - 4)}});
    // Diamonds are 12 rows high and repeat every 14, leaving a small gap; the loop ends before a
    // lower tip would touch the ankle.
    if (s.Argyle)
        for (int y = top + 6; y + 12 < b.AnkleY; y += 14) {
            const int x = LegMiddleX(b, y + 6);
            DrawLines(builder,
                      {{at(x, y), at(x - 4, y + 6), at(x, y + 12), at(x + 4, y + 6), at(x, y)}});
            builder.Fill(at(x, y + 6), White, Black);
        }
}

Record BuildOne(const Body& b, int item, const char* what, const LegwearStyle& s) {
    DrawingBuilder builder;
    const int colour = ItemColours[static_cast<std::size_t>(item)];
    const Path outline = Outline(b, s);
    std::vector<Path> outlines{outline};
    if (!IsTights(b, s)) outlines.push_back(Mirror(outline, b.Cx));
    // Short socks are seeded just above the ankle, longer pieces below the knee. An ankle sock
    // with TopY = AnkleY - 8 gives 12 > 0 and takes AnkleY - 2. The next line keeps the seed at
    // least 3 rows below the top edge.
    const int y = std::max(s.TopY, b.CrotchY) + 20 > b.AnkleY ? b.AnkleY - 2 : b.KneeY + 14;
    const Pt seed{LegMiddleX(b, std::max(y, s.TopY + 3)), std::max(y, s.TopY + 3)};
    std::vector<Pt> seeds{seed, {2 * b.Cx - seed.X, seed.Y}};
    // Feet get their own seeds, so filling them does not depend on paint passing the ankle.
    // Footless outlines end at AnkleY + 2 and put no mask round the foot.
    if (!s.Footless) {
        const Pt foot = b.Foot();
        seeds.push_back(foot);
        seeds.push_back({2 * b.Cx - foot.X, foot.Y});
    }
    PaintArea(builder, {outlines, seeds, colour, s.Patterned ? ItemTile(item) : NoTile});
    for (int side : {-1, 1})
        DrawLegDetails(builder, b, s, side);
    return {ItemName(item, what), builder.Pairs()};
}

} // namespace

std::vector<Record> BuildLegwear(const Body& body, const std::vector<NamedLegwear>& styles) {
    std::vector<Record> records;
    for (const NamedLegwear& legwear : styles)
        records.push_back(
            BuildOne(body, static_cast<int>(records.size()), legwear.What, legwear.Style));
    return records;
}

} // namespace garmentia::wardrobe
