/*
 * Draws ten purses around the paw of GBody(), each shape as offsets from that one point.
 * BuildPurses pairs a name with a drawing function and calls it with the paw, the item's colour
 * and its tile or NoTile. Each function paints the closed bag first and then lays flap lines,
 * clasp and handle over it. The position in the table is the item index, which picks colour, tile
 * and name.
 */
#include "Body.h"
#include "Painter.h"
#include "Palette.h"
#include "Trims.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

namespace {

// Every purse hangs from the figure's paw on the viewer's left.
struct Purse {
    Pt Paw;
    int Colour;
    int Tile;
};

// The arc starts and ends at topY, halfWidth to each side of the paw, and bends toward a point ten
// pixels above it. Callers pass a topY at or near the bag's upper edge, or the handle would float
// free.
Path Handle(Pt paw, int halfWidth, int topY) {
    Path arc{{paw.X - halfWidth, topY}};
    Append(arc, Curve(arc.back(), {paw.X, paw.Y - 10}, {paw.X + halfWidth, topY}, 6));
    return arc;
}

// The second point list given to PaintArea is the seed, which has to lie inside the outline: here
// y + 18, midway between the edges at y + 9 and y + 27.
void Handbag(DrawingBuilder& d, const Purse& p) {
    const int x = p.Paw.X, y = p.Paw.Y;
    PaintArea(d, {{Closed({{x - 10, y + 9}, {x + 10, y + 9}, {x + 13, y + 27}, {x - 13, y + 27}})},
                  {{x, y + 18}},
                  p.Colour,
                  p.Tile});
    DrawStrap(d, Handle(p.Paw, 6, y + 9), p.Colour);
    DrawButtons(d, {x, y + 13}, y + 13, 1);
}

// The box is centred on x - 1, not on the paw, so the flap's tip and the button use x - 1 too.
void Clutch(DrawingBuilder& d, const Purse& p) {
    const int x = p.Paw.X, y = p.Paw.Y;
    PaintArea(d, {{BoxPath({x - 13, y + 3}, {x + 11, y + 18})}, {{x, y + 14}}, p.Colour, p.Tile});
    DrawLines(d, {{{x - 13, y + 3}, {x - 1, y + 11}, {x + 11, y + 3}}});
    DrawButtons(d, {x - 1, y + 11}, y + 11, 1);
}

void RoundBag(DrawingBuilder& d, const Purse& p) {
    const Pt centre{p.Paw.X, p.Paw.Y + 19};
    PaintArea(d, {{EllipsePath(centre, 12, 9)}, {centre}, p.Colour, p.Tile});
    // Seven pixels off centre the ellipse's rim lies about seven above the centre, so handle ends
    // at eight above just meet it.
    DrawStrap(d, Handle(p.Paw, 7, centre.Y - 8), p.Colour);
    DrawLines(d, {Curve({centre.X - 9, centre.Y - 3}, {centre.X, centre.Y + 2},
                        {centre.X + 9, centre.Y - 3}, 5)});
}

void ShoulderBag(DrawingBuilder& d, const Purse& p) {
    const int x = p.Paw.X, y = p.Paw.Y;
    PaintArea(d, {{BoxPath({x - 9, y + 4}, {x + 11, y + 22})}, {{x, y + 18}}, p.Colour, p.Tile});
    DrawLines(d, {{{x - 9, y + 11}, {x + 11, y + 11}}});
    DrawButtons(d, {x + 1, y + 11}, y + 11, 1);
    // The strap runs up to a point right of the body's centre line, so it crosses the figure from
    // the paw on the left.
    DrawStrap(d, {{x + 9, y + 4}, {GBody().Cx + 15, GBody().ShoulderY - 1}}, p.Colour);
}

void Basket(DrawingBuilder& d, const Purse& p) {
    const int x = p.Paw.X, y = p.Paw.Y;
    PaintArea(d, {{Closed({{x - 13, y + 9}, {x + 13, y + 9}, {x + 9, y + 26}, {x - 9, y + 26}})},
                  {{x, y + 18}},
                  p.Colour,
                  p.Tile});
    // The sides slope in from 13 to 9, which leaves about 12 at this height, so the rim line ends
    // at the outline.
    DrawLines(d, {{{x - 12, y + 12}, {x + 12, y + 12}}});
    DrawStrap(d, Handle(p.Paw, 9, y + 9), p.Colour);
}

void Heart(DrawingBuilder& d, const Purse& p) {
    const int x = p.Paw.X, y = p.Paw.Y + 8;
    // Both end points lie on the axis x, so the mirrored half joins this one at the notch and at
    // the tip.
    const Path half{{x, y + 5},      {x - 3, y + 1},   {x - 8, y},
                    {x - 12, y + 4}, {x - 12, y + 10}, {x, y + 22}};
    PaintArea(d, {{Symmetric(half, x)}, {{x, y + 12}}, p.Colour, p.Tile});
    DrawStrap(d, Handle(p.Paw, 6, y + 2), p.Colour);
    d.Dot({x - 6, y + 6}, 3, White);
}

void Satchel(DrawingBuilder& d, const Purse& p) {
    const int x = p.Paw.X, y = p.Paw.Y;
    PaintArea(d, {{BoxPath({x - 12, y + 8}, {x + 12, y + 26})}, {{x, y + 22}}, p.Colour, p.Tile});
    DrawLines(d, {{{x - 12, y + 15}, {x + 12, y + 15}}});
    DrawLines(d, {BoxPath({x - 3, y + 13}, {x + 3, y + 18})}, 4);
    DrawStrap(d, Handle(p.Paw, 6, y + 8), p.Colour);
}

void EveningBag(DrawingBuilder& d, const Purse& p) {
    const Pt centre{p.Paw.X, p.Paw.Y + 16};
    PaintArea(d, {{EllipsePath(centre, 10, 6, 24)}, {centre}, p.Colour, p.Tile});
    // Links 0 and 3 drop four pixels lower than links 1 and 2: the dots sit at x offsets -6, -2,
    // 2, 6 and y offsets 8, 4, 4, 8, which makes an arch.
    for (int link = 0; link < 4; ++link)
        d.Dot({p.Paw.X - 6 + link * 4, p.Paw.Y + 4 + (link % 3 == 0 ? 4 : 0)}, 2, 4);
    DrawLines(d, {{{centre.X - 10, centre.Y}, {centre.X + 10, centre.Y}}});
    d.Dot({centre.X, centre.Y - 6}, 3, 4);
}

void BucketBag(DrawingBuilder& d, const Purse& p) {
    const int x = p.Paw.X, y = p.Paw.Y;
    Path bag{{x - 11, y + 8}, {x + 11, y + 8}, {x + 11, y + 20}};
    // The curve starts at the last corner and runs back to the left side; Closed then adds the
    // left edge.
    Append(bag, Curve(bag.back(), {x, y + 32}, {x - 11, y + 20}, 6));
    PaintArea(d, {{Closed(bag)}, {{x, y + 18}}, p.Colour, p.Tile});
    DrawLines(d, {{{x - 11, y + 12}, {x + 11, y + 12}},
                  {{x - 2, y + 12}, {x - 4, y + 18}},
                  {{x + 2, y + 12}, {x + 4, y + 18}}});
    DrawStrap(d, Handle(p.Paw, 8, y + 8), p.Colour);
}

void Tote(DrawingBuilder& d, const Purse& p) {
    const int x = p.Paw.X, y = p.Paw.Y;
    PaintArea(d, {{BoxPath({x - 12, y + 8}, {x + 12, y + 30})}, {{x, y + 20}}, p.Colour, p.Tile});
    DrawStrap(d, Handle(p.Paw, 8, y + 8), p.Colour);
    // Lowering the paw point by four gives a flatter, narrower second handle inside the first,
    // with its ends on the same edge.
    DrawStrap(d, Handle({p.Paw.X, p.Paw.Y + 4}, 4, y + 8), p.Colour);
}

} // namespace

std::vector<Record> BuildPurses() {
    using Draw = void (*)(DrawingBuilder&, const Purse&);
    const std::pair<const char*, Draw> purses[] = {
        {"polka-dot handbag", Handbag}, {"clutch", Clutch},          {"round bag", RoundBag},
        {"shoulder bag", ShoulderBag},  {"wicker basket", Basket},   {"heart purse", Heart},
        {"satchel", Satchel},           {"evening bag", EveningBag}, {"bucket bag", BucketBag},
        {"starry tote", Tote},
    };
    // Runs parallel to the table above, so reordering one means reordering the other; entries 0, 4
    // and 9 carry a tile.
    const bool patterned[] = {true, false, false, false, true, false, false, false, false, true};
    std::vector<Record> records;
    for (const auto& [what, draw] : purses) {
        // Read before the push, so the first purse gets 0. Item 4 becomes "Yellow wicker basket"
        // with tile 4; the colour names allow indices up to 9.
        const int item = static_cast<int>(records.size());
        DrawingBuilder builder;
        const Pt paw = GBody().Paw();
        draw(builder, {{paw.X, paw.Y},
                       ItemColours[static_cast<std::size_t>(item)],
                       patterned[item] ? ItemTile(item) : NoTile});
        records.push_back({ItemName(item, what), builder.Pairs()});
    }
    return records;
}

} // namespace garmentia::wardrobe
