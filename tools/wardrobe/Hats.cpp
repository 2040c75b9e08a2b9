/*
 * Draws the ten hats, one record per hat, through a table that pairs a name with a drawing
 * function. BuildHats picks the body, colour and tile for an item and passes them in a Hat, so the
 * drawing functions work purely with offsets from the top of the head. Later shapes cover earlier
 * ones: crowns go down before brims, and lines and dots follow the areas they decorate. Offsets
 * below the head's top are positive, since y grows downwards.
 */
#include "Body.h"
#include "Painter.h"
#include "Palette.h"
#include "Trims.h"
#include "Wardrobe.h"
#include "clothing/KindSides.h"

namespace garmentia::wardrobe {

namespace {

// A hat sits on the head of its side's body: x is the head's centre line, y the top of
// the head.
struct Hat {
    int X;
    int Y;
    int Colour;
    // NoTile makes PaintArea use Colour; with a tile number the colour is not used.
    int Tile;
};

// The upper half of an ellipse closed by a straight base.
Path Dome(Pt centre, int radiusX, int radiusY) {
    Path dome = EllipsePath(centre, radiusX, radiusY, 32);
    // Keeps points 0 to 16 of the 32-step ellipse, from the right end over the top to the left
    // end; Closed then adds the base. A change to the step count needs a matching change here.
    dome.resize(17); // angles 0 to 180 degrees
    return Closed(dome);
}

void Beret(DrawingBuilder& d, const Hat& h) {
    const Pt centre{h.X + 3, h.Y};
    PaintArea(d, {{EllipsePath(centre, 25, 8)}, {centre}, h.Colour, h.Tile});
    d.Dot({centre.X, h.Y - 10}, 4, Black);
}

void PartyHat(DrawingBuilder& d, const Hat& h) {
    PaintArea(d, {{Closed({{h.X - 15, h.Y + 6}, {h.X, h.Y - 14}, {h.X + 15, h.Y + 6}})},
                  {{h.X, h.Y}},
                  h.Colour,
                  h.Tile});
    // Centred on the tip of the cone, so it has to come after the cone's outline.
    d.Dot({h.X, h.Y - 14}, 7, White);
}

void FeatherHat(DrawingBuilder& d, const Hat& h) {
    PaintArea(
        d,
        {{Closed(
             {{h.X - 16, h.Y + 6}, {h.X - 13, h.Y - 8}, {h.X + 13, h.Y - 8}, {h.X + 16, h.Y + 6}})},
         {{h.X, h.Y}},
         h.Colour,
         h.Tile});
    // The brim is centred on the crown's base row, Y + 6, and painting it second hides that base
    // line.
    PaintArea(d, {{EllipsePath({h.X, h.Y + 6}, 27, 3, 24)},
                  {{h.X - 20, h.Y + 6}, {h.X + 20, h.Y + 6}},
                  h.Colour,
                  h.Tile});
    DrawLines(d, {{{h.X - 15, h.Y + 1}, {h.X + 15, h.Y + 1}}});
    DrawStrap(d, Curve({h.X + 12, h.Y}, {h.X + 26, h.Y - 6}, {h.X + 22, h.Y - 16}, 5), 4);
}

void BucketHat(DrawingBuilder& d, const Hat& h) {
    PaintArea(
        d,
        {{Closed(
             {{h.X - 15, h.Y - 6}, {h.X + 15, h.Y - 6}, {h.X + 19, h.Y + 5}, {h.X - 19, h.Y + 5}})},
         {{h.X, h.Y}},
         h.Colour,
         h.Tile});
    // Brim and crown share the edge at Y + 5 from X - 19 to X + 19. Move both together, or a gap
    // opens between them.
    PaintArea(
        d,
        {{Closed(
             {{h.X - 19, h.Y + 5}, {h.X + 19, h.Y + 5}, {h.X + 25, h.Y + 9}, {h.X - 25, h.Y + 9}})},
         {{h.X, h.Y + 7}},
         h.Colour,
         h.Tile});
}

void SunHat(DrawingBuilder& d, const Hat& h) {
    PaintArea(d, {{Dome({h.X, h.Y + 4}, 16, 12)}, {{h.X, h.Y}}, h.Colour, h.Tile});
    PaintArea(d, {{EllipsePath({h.X, h.Y + 5}, 34, 5)},
                  {{h.X - 25, h.Y + 5}, {h.X + 25, h.Y + 5}, {h.X, h.Y + 7}},
                  h.Colour,
                  h.Tile});
    // This row lies within the brim's ellipse, which reaches up to Y in the middle, so the line
    // would be painted over if it came before the brim.
    DrawLines(d, {{{h.X - 15, h.Y + 1}, {h.X + 15, h.Y + 1}}}, 11);
    d.Dot({h.X - 10, h.Y - 2}, 7, 12);
    // The small dot goes on top of the larger one as its centre; swapped, it would vanish.
    d.Dot({h.X - 10, h.Y - 2}, 3, 4);
}

void BaseballCap(DrawingBuilder& d, const Hat& h) {
    PaintArea(d, {{Dome({h.X, h.Y + 5}, 21, 12)}, {{h.X, h.Y}}, h.Colour, h.Tile});
    // The peak runs from X + 8 to X + 36 while the dome ends at X + 21, so it overlaps the dome's
    // right side and its seed at X + 28 lies beyond it.
    PaintArea(
        d,
        {{EllipsePath({h.X + 22, h.Y + 5}, 14, 3, 24)}, {{h.X + 28, h.Y + 5}}, h.Colour, h.Tile});
    DrawLines(d, {{{h.X, h.Y - 7}, {h.X, h.Y + 5}}});
    d.Dot({h.X, h.Y - 7}, 3, White);
}

void CowboyHat(DrawingBuilder& d, const Hat& h) {
    const Path crown{{h.X - 13, h.Y + 6}, {h.X - 12, h.Y - 10}, {h.X - 4, h.Y - 6}, {h.X, h.Y - 9},
                     {h.X + 4, h.Y - 6},  {h.X + 12, h.Y - 10}, {h.X + 13, h.Y + 6}};
    PaintArea(d, {{Closed(crown)}, {{h.X, h.Y}}, h.Colour, h.Tile});
    // Two curves between the same brim tips make a crescent. At the middle the upper one is at
    // 0.25 * -2 + 0.5 * 12 + 0.25 * -2 = 5 below Y and the lower one at 10, so the seed at Y + 6
    // falls between them. The second curve ends on the first point, which closes the outline
    // without Closed.
    Path brim{{h.X - 32, h.Y - 2}};
    Append(brim, Curve(brim.back(), {h.X, h.Y + 12}, {h.X + 32, h.Y - 2}, 10));
    Append(brim, Curve(brim.back(), {h.X, h.Y + 22}, {h.X - 32, h.Y - 2}, 10));
    PaintArea(
        d, {{brim}, {{h.X, h.Y + 6}, {h.X - 20, h.Y + 4}, {h.X + 20, h.Y + 4}}, h.Colour, h.Tile});
    DrawLines(d, {{{h.X - 12, h.Y + 1}, {h.X + 12, h.Y + 1}}}, 10);
}

void TopHat(DrawingBuilder& d, const Hat& h) {
    PaintArea(
        d,
        {{BoxPath({h.X - 12, h.Y - 16}, {h.X + 12, h.Y + 4})}, {{h.X, h.Y - 6}}, h.Colour, h.Tile});
    PaintArea(
        d,
        {{BoxPath({h.X - 22, h.Y + 4}, {h.X + 22, h.Y + 8})}, {{h.X, h.Y + 6}}, h.Colour, h.Tile});
    DrawLines(
        d, {{{h.X - 11, h.Y - 1}, {h.X + 11, h.Y - 1}}, {{h.X - 11, h.Y + 1}, {h.X + 11, h.Y + 1}}},
        10);
}

void Beanie(DrawingBuilder& d, const Hat& h) {
    PaintArea(d, {{Dome({h.X, h.Y + 4}, 22, 14)}, {{h.X, h.Y - 2}}, h.Colour, h.Tile});
    // The cuff starts at Y + 2, above the dome's base at Y + 4, and so paints over that base line.
    PaintArea(
        d,
        {{BoxPath({h.X - 22, h.Y + 2}, {h.X + 22, h.Y + 8})}, {{h.X, h.Y + 5}}, h.Colour, h.Tile});
    // Ten ribs, from X - 18 to X + 18, that stop one pixel short of the cuff's upper and lower
    // edges.
    for (int x = h.X - 18; x <= h.X + 18; x += 4)
        DrawLines(d, {{{x, h.Y + 3}, {x, h.Y + 7}}});
    d.Dot({h.X, h.Y - 12}, 8, White);
}

void WizardHat(DrawingBuilder& d, const Hat& h) {
    PaintArea(d, {{Closed({{h.X - 17, h.Y + 5},
                           {h.X - 2, h.Y - 12},
                           {h.X + 8, h.Y - 16},
                           {h.X + 4, h.Y - 10},
                           {h.X + 17, h.Y + 5}})},
                  {{h.X, h.Y - 2}},
                  h.Colour,
                  h.Tile});
    PaintArea(d, {{EllipsePath({h.X, h.Y + 6}, 28, 3, 24)},
                  {{h.X - 20, h.Y + 6}, {h.X + 20, h.Y + 6}},
                  h.Colour,
                  h.Tile});
}

} // namespace

std::vector<Record> BuildHats() {
    using Draw = void (*)(DrawingBuilder&, const Hat&);
    const std::pair<const char*, Draw> hats[] = {
        {"polka-dot beret", Beret},  {"striped party hat", PartyHat},
        {"feather hat", FeatherHat}, {"bucket hat", BucketHat},
        {"sun hat", SunHat},         {"baseball cap", BaseballCap},
        {"cowboy hat", CowboyHat},   {"top hat", TopHat},
        {"bobble hat", Beanie},      {"starry wizard hat", WizardHat},
    };
    // Indexed by item, in step with the hats table: items 0, 1 and 9 are tiled. A new hat needs a
    // flag here too.
    const bool patterned[] = {true, true, false, false, false, false, false, false, false, true};
    std::vector<Record> records;
    for (const auto& [what, draw] : hats) {
        // The count of records so far is the number of the next item, so the table's order decides
        // colour, tile, name and figure.
        const int item = static_cast<int>(records.size());
        // Hats 0-4 hang on the G figure's half of the compartment, 5-9 on the B figure's.
        const Body& body = item <= LastGHatItem ? GBody() : BBody();
        DrawingBuilder builder;
        draw(builder, {body.Cx, body.HeadTop().Y, ItemColours[static_cast<std::size_t>(item)],
                       patterned[item] ? ItemTile(item) : NoTile});
        records.push_back({ItemName(item, what), builder.Pairs()});
    }
    return records;
}

} // namespace garmentia::wardrobe
