/*
 * Turns a TopStyle into a finished garment drawing. LeftHalf traces one side from the neckline's
 * centre to the hem's centre, and BuildTop mirrors it and fills it from the points in Seeds.
 * Trimmings, collar and fastenings are then drawn over the filled area. NeckCentreY, BandY and
 * EdgeX are shared by outline and details, so a change there moves both together.
 */
#include "Tops.h"

#include <algorithm>

#include "Painter.h"
#include "Palette.h"
#include "Trims.h"

namespace garmentia::wardrobe {

namespace {

// Gives the height of the neckline on the centre line. VDepth is an absolute y, not a distance
// below NeckY, and counts here only for a V neck.
int NeckCentreY(const Body& b, const TopStyle& s) {
    switch (s.Neck) {
    case Neckline::Round:
        return b.NeckY + 4;
    case Neckline::Scoop:
        return b.NeckY + 9;
    case Neckline::V:
        return s.VDepth;
    case Neckline::High:
        break;
    }
    return b.NeckY;
}

int BandY(const TopStyle& s) {
    return s.HemY - 5;
}

// The garment's side edge at height y, two pixels outside the body.
int EdgeX(const Body& b, const TopStyle& s, int y) {
    // Down to the hip the edge follows the body; below it the flare grows evenly. With the hip at
    // 190, the hem at 210 and Flare 6, the edge at 200 is moved out by 3. The max avoids dividing
    // by zero when the hem is at the hip.
    if (y <= b.HipY) return b.SideX(y) - 2;
    return b.Cx - b.HipHalf - 2 - s.Flare * (y - b.HipY) / std::max(1, s.HemY - b.HipY);
}

// Continues the outline from the shoulder down the outer arm, across the sleeve end and back up to
// the side seam, so `half` must already end at the shoulder. A puffed sleeve bends out toward a
// point seven pixels beyond the arm.
void AppendSleeve(Path& half, const Body& b, const TopStyle& s) {
    const Pt cap = b.ShoulderCap();
    const int end = s.SleeveEndY;
    Append(half, {{cap.X - 2, cap.Y}});
    if (s.Puff) {
        const int middle = (cap.Y + end) / 2;
        Append(half, Curve(half.back(), {b.ArmOuterX(middle) - 7, middle},
                           {b.ArmOuterX(end) - 2, end}, 4));
    } else {
        Append(half, {{b.ArmOuterX(end) - 2, end}});
    }
    Append(half, {{b.ArmInnerX(end) + 2, end}});
    // Where the sleeve's inner edge meets the side seam, the armpit of the garment.
    int y = b.ArmpitY;
    // Moves down while the sleeve's inner edge still overlaps the body of the garment; the hem
    // bounds the search.
    while (y < s.HemY && b.ArmInnerX(y) + 2 > EdgeX(b, s, y))
        ++y;
    Append(half, {{EdgeX(b, s, y), y}});
}

void AppendArmhole(Path& half, const Body& b, const TopStyle& s) {
    // The same x as the sleeveless shoulder end in LeftHalf, so the armhole begins by dropping
    // straight down; change both together.
    const int top = b.Cx - b.ShoulderHalf + 6;
    const int y = b.ArmpitY + 6;
    Append(half, Curve(half.back(), {top, y}, {EdgeX(b, s, y), y}, 4));
}

// The path starts and ends on the centre line, which lets Symmetric join the two halves without a
// gap.
Path LeftHalf(const Body& b, const TopStyle& s) {
    const int centreY = NeckCentreY(b, s);
    const Pt neckSide{b.Cx - b.NeckHalf - 2, b.NeckY};
    Path half{{b.Cx, centreY}};
    if (s.Neck == Neckline::V)
        Append(half, {neckSide});
    else
        Append(half, Curve(half.back(), {neckSide.X, centreY}, neckSide, 3));
    const Pt cap = b.ShoulderCap();
    const int shoulderEndX = s.SleeveEndY > 0 ? cap.X + 5 : b.Cx - b.ShoulderHalf + 6;
    Append(half,
           Curve(half.back(), {neckSide.X, b.ShoulderY - 2}, {shoulderEndX, b.ShoulderY - 2}, 3));
    if (s.SleeveEndY > 0)
        AppendSleeve(half, b, s);
    else
        AppendArmhole(half, b, s);
    // Waist and hip corners are added only if they lie above the hem and below the last point;
    // otherwise the outline would double back on itself.
    if (b.WaistY < s.HemY && half.back().Y < b.WaistY)
        Append(half, {{EdgeX(b, s, b.WaistY), b.WaistY}});
    if (b.HipY < s.HemY && half.back().Y < b.HipY) Append(half, {{EdgeX(b, s, b.HipY), b.HipY}});
    // The hem band's seam meets the outline at a corner of its own, so the band is closed.
    if (s.HemBand && half.back().Y < BandY(s)) Append(half, {{EdgeX(b, s, BandY(s)), BandY(s)}});
    // EdgeX already includes the full flare at a hem below the hip. A shorter garment gets none
    // from it, so the flare is subtracted here.
    Append(half,
           {{EdgeX(b, s, s.HemY) - (s.HemY <= b.HipY ? s.Flare : 0), s.HemY}, {b.Cx, s.HemY}});
    return half;
}

std::vector<Pt> Seeds(const Body& b, const TopStyle& s) {
    // Starts from the lower of neckline and armpit, so a deep V cannot leave the seed in the
    // opening: VDepth 150 and hem 202 give 176 when the armpit is higher than 150.
    std::vector<Pt> seeds{{b.Cx, (std::max(NeckCentreY(b, s), b.ArmpitY) + s.HemY) / 2}};
    // A sleeve reaching well past the armpit gets its own seed on each arm; a shorter one relies
    // on the body seed.
    if (s.SleeveEndY > b.ArmpitY + 8) {
        const int y = (b.ArmpitY + s.SleeveEndY) / 2;
        const int x = (b.ArmOuterX(y) + b.ArmInnerX(y)) / 2;
        seeds.push_back({x, y});
        seeds.push_back({2 * b.Cx - x, y});
    }
    return seeds;
}

void DrawCollar(DrawingBuilder& builder, const Body& b, const TopStyle& s, int colour) {
    const int x = b.Cx, n = b.NeckY, centreY = NeckCentreY(b, s);
    // Tests for >= 0 because 0 is Black, a valid collar colour.
    const int collarColour = s.CollarColour >= 0 ? s.CollarColour : colour;
    Path left;
    switch (s.CollarKind) {
    case Collar::None:
        return;
    case Collar::Shirt:
        left = Closed({{x - b.NeckHalf - 2, n},
                       {x - 1, centreY},
                       {x - 3, n + 10},
                       {x - b.NeckHalf - 5, n + 6}});
        break;
    case Collar::Round:
        left = EllipsePath({x - 5, n + 4}, 5, 3, 16);
        break;
    case Collar::Lapels:
        // Reads VDepth directly, so lapels meet the opening only when the neckline is V.
        left =
            Closed({{x - b.NeckHalf - 2, n}, {x - 1, s.VDepth - 1}, {x - b.NeckHalf - 7, n + 12}});
        break;
    case Collar::Bow:
        left = Closed({{x - 1, n + 5}, {x - 8, n + 1}, {x - 8, n + 10}});
        break;
    case Collar::Turtle:
        PaintArea(builder, {{BoxPath({x - b.NeckHalf - 2, n}, {x + b.NeckHalf + 2, n + 6})},
                            {{x, n + 3}},
                            collarColour});
        DrawLines(builder, {{{x - 4, n + 1}, {x - 4, n + 5}},
                            {{x, n + 1}, {x, n + 5}},
                            {{x + 4, n + 1}, {x + 4, n + 5}}});
        return;
    case Collar::Hood:
        DrawLines(builder, {{{x - 3, centreY}, {x - 4, centreY + 14}},
                            {{x + 3, centreY}, {x + 4, centreY + 14}}});
        builder.Dot({x - 4, centreY + 15}, 3, White);
        builder.Dot({x + 4, centreY + 15}, 3, White);
        return;
    }
    // Each shape needs a seed within its own outline: the ellipse's centre, the middle of the
    // bow's loop, or a point beside the neck for shirt collars and lapels.
    const Pt seed = s.CollarKind == Collar::Round ? Pt{x - 5, n + 4}
                    : s.CollarKind == Collar::Bow ? Pt{x - 5, n + 5}
                                                  : Pt{x - b.NeckHalf - 1, n + 5};
    PaintArea(builder, {{left, Mirror(left, x)}, {seed, {2 * x - seed.X, seed.Y}}, collarColour});
    // The knot covers the gap between the two loops, whose tips stop one pixel from the centre.
    if (s.CollarKind == Collar::Bow) builder.Dot({x, n + 5}, 4, collarColour);
}

void DrawFastenings(DrawingBuilder& builder, const Body& b, const TopStyle& s) {
    // Fastenings start below the neckline, three pixels lower under a shirt collar to leave room
    // for its points.
    const int x = b.Cx, top = NeckCentreY(b, s) + (s.CollarKind == Collar::Shirt ? 8 : 5);
    if (s.OpenFront || s.Zip) DrawLines(builder, {{{x, NeckCentreY(b, s)}, {x, s.HemY}}});
    if (s.Zip)
        for (int y = top; y < s.HemY - 2; y += 4)
            DrawLines(builder, {{{x - 1, y}, {x + 1, y}}});
    // Buttons sit on the centre line, beside it on an open front, or in two columns five pixels
    // either side. With Buttons at 0 the calls below draw nothing.
    const int columnX = s.DoubleBreasted ? x - 5 : (s.OpenFront ? x + 3 : x);
    const int bottom = s.ButtonsEndY > 0 ? s.ButtonsEndY : s.HemY - 6;
    DrawButtons(builder, {columnX, top}, bottom, s.Buttons);
    if (s.DoubleBreasted) DrawButtons(builder, {x + 5, top}, bottom, s.Buttons);
}

void DrawTrimmings(DrawingBuilder& builder, const Body& b, const TopStyle& s) {
    const int x = b.Cx;
    auto across = [&](int y) {
        return Path{{EdgeX(b, s, y) + 2, y}, {2 * x - EdgeX(b, s, y) - 2, y}};
    };
    if (s.Pockets) {
        // A hem below the waist puts pockets 18 pixels above it; a shorter garment has them on the
        // chest.
        const int top = s.HemY > b.WaistY ? s.HemY - 18 : b.ShoulderY + 12;
        const int inset = s.HemY > b.WaistY ? b.WaistHalf - 1 : 14;
        for (int side : {-1, 1}) {
            // On the left side `far` is the smaller x, so min and max put the box's corners in
            // order.
            const int near = x + side * 4, far = x + side * inset;
            DrawLines(builder,
                      {BoxPath({std::min(near, far), top}, {std::max(near, far), top + 9})});
        }
    }
    // The lines split armpit to hem into equal parts: three lines between 138 and 198 fall at 153,
    // 168 and 183.
    for (int line = 1; line <= s.QuiltLines; ++line)
        DrawLines(builder, {across(b.ArmpitY + line * (s.HemY - b.ArmpitY) / (s.QuiltLines + 1))});
    if (s.Belt) {
        DrawLines(builder, {across(b.WaistY - 2), across(b.WaistY + 3)});
        DrawLines(builder, {BoxPath({x - 4, b.WaistY - 3}, {x + 4, b.WaistY + 4})},
                  s.Trim >= 0 ? s.Trim : 4);
    }
    if (s.HemBand) {
        const int y = BandY(s);
        DrawLines(builder, {{{EdgeX(b, s, y), y}, {2 * x - EdgeX(b, s, y), y}}});
        // The trim is filled after the seam is drawn, from seeds inside the five-pixel band.
        if (s.Trim >= 0)
            for (int side : {-1, 1})
                builder.Fill({x + side * 6, s.HemY - 2}, s.Trim, Black);
        if (s.SleeveEndY > b.ArmpitY + 8) {
            const int cuffY = s.SleeveEndY - 5;
            for (int side : {-1, 1}) {
                const int outer = b.ArmOuterX(cuffY) - 1, inner = b.ArmInnerX(cuffY) + 1;
                // Measuring from the centre with `side` mirrors the left arm's cuff onto the right
                // arm.
                DrawLines(builder,
                          {{{x + side * (x - outer), cuffY}, {x + side * (x - inner), cuffY}}});
            }
        }
    }
}

Record BuildTop(const Body& body, int item, const std::string& name, const TopStyle& style) {
    DrawingBuilder builder;
    const int colour = ItemColours[static_cast<std::size_t>(item)];
    PaintArea(builder, {{Symmetric(LeftHalf(body, style), body.Cx)},
                        Seeds(body, style),
                        colour,
                        style.Patterned ? ItemTile(item) : NoTile});
    // Fastenings come last so that buttons and zip lie over pockets, belt and collar.
    DrawTrimmings(builder, body, style);
    DrawCollar(builder, body, style, colour);
    DrawFastenings(builder, body, style);
    return {name, builder.Pairs()};
}

} // namespace

std::vector<Record> BuildTops(const Body& body, const std::vector<NamedTop>& styles) {
    std::vector<Record> records;
    for (const NamedTop& top : styles) {
        // Taken before the push, so the style's position becomes its index; the ten item colour
        // names set the limit.
        const int item = static_cast<int>(records.size());
        records.push_back(BuildTop(body, item, ItemName(item, top.What), top.Style));
    }
    return records;
}

} // namespace garmentia::wardrobe
