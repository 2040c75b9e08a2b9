/*
 * Draws the eight characters and packs one drawing into each file. A figure is layered back to
 * front: tail, shared bare body, then head with ears and face, so later parts hide the roots of
 * earlier ones. Species selects the shapes and Character the colours, while positions are offsets
 * from the Body of the side, which keeps the figures in the pose the garments are cut for.
 */
#include "BodyParts.h"
#include "Palette.h"
#include "Wardrobe.h"
#include "drawing/StageFigures.h"

namespace garmentia::wardrobe {

namespace {

enum class Species { Rabbit, Squirrel, Puppy, Dragon };

struct Character {
    int Figure; // 1-4 of its side
    const char* Name;
    Species Kind;
    bool GSide;
    int Fur;
    // Also colours the squirrel's tail stripe and the dragon's tail tip.
    int Accent; // inner ears, floppy ears, horns
    // Also colours the rabbit's tail.
    int Muzzle;
};

constexpr int Pink = 12, Orange = 11, Yellow = 4, Brown = 6, Grey = 7, Green = 2, Teal = 3,
              Purple = 13;

// Tails stand out to the right of the body. Those of the squirrel, puppy and dragon start 10 to 12
// units from the centre, within the hip's half width of 21 or more, so the torso painted later
// covers the root. The fill seeds are fixed offsets and must be moved along with the curves if a
// shape changes.
void PaintTail(DrawingBuilder& builder, const Body& b, const Character& c) {
    const int x = b.Cx;
    switch (c.Kind) {
    case Species::Rabbit:
        PaintArea(builder, {{EllipsePath({x + b.HipHalf + 3, b.HipY - 2}, 7, 6, 20)},
                            {{x + b.HipHalf + 3, b.HipY - 2}},
                            c.Muzzle});
        break;
    case Species::Squirrel: {
        // Goes up the outer edge, curls over the top at shoulder height and comes back down the
        // inner edge to the waist.
        Path tail{{x + 10, b.HipY + 4}};
        Append(tail, Curve(tail.back(), {x + 62, b.HipY - 10}, {x + 52, b.ShoulderY - 14}, 8));
        Append(tail, Curve(tail.back(), {x + 44, b.ShoulderY - 30}, {x + 30, b.ShoulderY - 18}, 5));
        Append(tail, Curve(tail.back(), {x + 40, b.ShoulderY - 14}, {x + 38, b.ShoulderY + 10}, 4));
        Append(tail, Curve(tail.back(), {x + 40, b.WaistY}, {x + 12, b.WaistY + 8}, 6));
        PaintArea(builder, {{Closed(tail)}, {{x + 45, b.WaistY - 10}}, c.Fur});
        // An open line along the middle of the tail, drawn after the fill so that it stays
        // visible.
        Path stripe{{x + 26, b.WaistY + 12}};
        Append(stripe, Curve(stripe.back(), {x + 52, b.WaistY}, {x + 46, b.ShoulderY - 8}, 6));
        DrawLines(builder, {stripe}, c.Accent);
        break;
    }
    case Species::Puppy: {
        Path tail{{x + 12, b.HipY - 6}};
        Append(tail, Curve(tail.back(), {x + 34, b.HipY - 8}, {x + 40, b.WaistY - 10}, 4));
        // Sets the tip 4 units wide between the upper and lower edges.
        Append(tail, {{x + 44, b.WaistY - 8}});
        Append(tail, Curve(tail.back(), {x + 38, b.HipY + 2}, {x + 12, b.HipY + 2}, 4));
        PaintArea(builder, {{Closed(tail)}, {{x + 30, b.HipY - 5}}, c.Fur});
        break;
    }
    case Species::Dragon: {
        Path tail{{x + 10, b.HipY - 6}};
        Append(tail, Curve(tail.back(), {x + 40, b.HipY}, {x + 50, b.KneeY + 6}, 5));
        Append(tail, {{x + 62, b.KneeY + 14}, {x + 48, b.KneeY + 14}});
        Append(tail, Curve(tail.back(), {x + 34, b.HipY + 12}, {x + 10, b.HipY + 6}, 5));
        PaintArea(builder, {{Closed(tail)}, {{x + 33, b.HipY + 17}}, c.Fur});
        // The tip shares two corners with the tail's end; on the G body the triangle is (117,
        // 246), (129, 254), (125, 238), seeded at (123, 246).
        PaintArea(builder,
                  {{Closed({{x + 50, b.KneeY + 6}, {x + 62, b.KneeY + 14}, {x + 58, b.KneeY - 2}})},
                   {{x + 56, b.KneeY + 6}},
                   c.Accent});
        break;
    }
    }
}

// Runs before the head is filled, so the head covers the lower ends. The head's top is at 104 - 16
// = 88, and a rabbit ear spans y 72 to 98.
void PaintEarsBehind(DrawingBuilder& builder, const Body& b, const Character& c) {
    const int x = b.Cx, top = b.HeadCy - b.HeadRy;
    for (int side : {-1, 1}) {
        switch (c.Kind) {
        case Species::Rabbit: {
            const Pt centre{x + side * 10, top - 3};
            PaintArea(builder, {{EllipsePath(centre, 6, 13, 24)}, {centre}, c.Fur});
            PaintArea(builder, {{EllipsePath({centre.X, centre.Y + 1}, 3, 8, 16)},
                                {{centre.X, centre.Y + 1}},
                                c.Accent});
            break;
        }
        case Species::Squirrel: {
            const Path ear = Closed(
                {{x + side * 8, top + 4}, {x + side * 17, top - 12}, {x + side * 20, top + 8}});
            PaintArea(builder, {{ear}, {{x + side * 15, top}}, c.Fur});
            // Two short lines fan out from the ear tip as a tuft.
            DrawLines(builder, {{{x + side * 17, top - 12}, {x + side * 15, top - 16}},
                                {{x + side * 17, top - 12}, {x + side * 19, top - 16}}});
            break;
        }
        // The puppy's ears hang over the head, so PaintHead paints them after it.
        case Species::Puppy:
            break;
        case Species::Dragon: {
            const Path horn = Closed(
                {{x + side * 6, top + 3}, {x + side * 12, top - 12}, {x + side * 14, top + 4}});
            PaintArea(builder, {{horn}, {{x + side * 11, top}}, c.Accent});
            break;
        }
        }
    }
}

void PaintFace(DrawingBuilder& builder, const Body& b, const Character& c) {
    const int x = b.Cx, y = b.HeadCy;
    // The muzzle goes first because the nose and mouth are drawn on it.
    if (c.Kind == Species::Puppy || c.Kind == Species::Dragon) {
        const Pt muzzle{x, y + 7};
        PaintArea(builder, {{EllipsePath(muzzle, 10, 6, 24)}, {muzzle}, c.Muzzle});
    }
    for (int side : {-1, 1}) {
        builder.Dot({x + side * 8, y - 3}, 6, Black);
        // The highlight is shifted left in both eyes, not mirrored, as if lit from one side: on
        // the G body the eyes are at x 59 and 75, the highlights at 58 and 74.
        builder.Dot({x + side * 8 - 1, y - 5}, 2, White);
        if (c.GSide) builder.Dot({x + side * 14, y + 4}, 4, Pink);
        if (c.Kind == Species::Rabbit || c.Kind == Species::Squirrel)
            DrawLines(builder, {{{x + side * 6, y + 5}, {x + side * 19, y + 3}},
                                {{x + side * 6, y + 7}, {x + side * 19, y + 8}}});
    }
    const int noseColour = c.Kind == Species::Rabbit ? Pink : Black;
    builder.Dot({x, y + 4}, c.Kind == Species::Puppy ? 5 : 3, noseColour);
    // Two dots in the fur colour on either side of the nose serve as nostrils on the muzzle.
    if (c.Kind == Species::Dragon) {
        builder.Dot({x - 3, y + 4}, 1, c.Fur);
        builder.Dot({x + 3, y + 4}, 1, c.Fur);
    }
    // The line rises back to y + 8 under the nose, which gives two small dips side by side.
    DrawLines(builder,
              {{{x - 5, y + 8}, {x - 3, y + 10}, {x, y + 8}, {x + 3, y + 10}, {x + 5, y + 8}}});
}

void PaintHead(DrawingBuilder& builder, const Body& b, const Character& c) {
    PaintEarsBehind(builder, b, c);
    const Pt centre{b.Cx, b.HeadCy};
    PaintArea(builder, {{EllipsePath(centre, b.HeadRx, b.HeadRy)}, {centre}, c.Fur});
    if (c.Kind == Species::Puppy) {
        for (int side : {-1, 1}) {
            // Centred one unit inside the head's side edge, so the ear lies half over the head and
            // half outside it.
            const Pt ear{b.Cx + side * (b.HeadRx - 1), b.HeadCy + 2};
            PaintArea(builder, {{EllipsePath(ear, 6, 13, 24)}, {ear}, c.Accent});
        }
    }
    if (c.Kind == Species::Dragon) {
        const int top = b.HeadCy - b.HeadRy;
        // The crest's base is one unit below the top of the head and its point 7 above, so it
        // overlaps the head without a gap.
        PaintArea(builder, {{Closed({{b.Cx - 4, top + 1}, {b.Cx, top - 7}, {b.Cx + 4, top + 1}})},
                            {{b.Cx, top - 2}},
                            Purple});
    }
    PaintFace(builder, b, c);
}

// The calls must stay in this order, since nothing here sorts the layers, and the end mark has to
// follow the last drawing command.
Record BuildFigure(const Character& c) {
    const Body& body = c.GSide ? GBody() : BBody();
    DrawingBuilder builder;
    PaintTail(builder, body, c);
    PaintBareBody(builder, body, c.Fur);
    PaintHead(builder, body, c);
    builder.EndFigure();
    return {c.Name, builder.Pairs()};
}

} // namespace

std::vector<DrawingFile> BuildFigures() {
    // The number and the side together form the file name, so a number must not repeat within a
    // side. ReadWardrobe in the sheets tool looks for 1 to 4 on both sides.
    const Character characters[] = {
        {1, "Rosie Rabbit", Species::Rabbit, true, White, Pink, White},
        {2, "Sally Squirrel", Species::Squirrel, true, Orange, Brown, White},
        {3, "Polly Puppy", Species::Puppy, true, Yellow, Brown, White},
        {4, "Daisy Dragon", Species::Dragon, true, Green, Yellow, Yellow},
        {1, "Robin Rabbit", Species::Rabbit, false, Grey, Pink, White},
        {2, "Sammy Squirrel", Species::Squirrel, false, Brown, Orange, White},
        {3, "Pip Puppy", Species::Puppy, false, White, Brown, Grey},
        {4, "Danny Dragon", Species::Dragon, false, Teal, Orange, Yellow},
    };
    std::vector<DrawingFile> files;
    // The file gets a single record, the one ReadWardrobe picks with at(0).
    for (const Character& c : characters)
        files.push_back({FigureFileName(c.GSide, c.Figure), {BuildFigure(c)}});
    return files;
}

} // namespace garmentia::wardrobe
