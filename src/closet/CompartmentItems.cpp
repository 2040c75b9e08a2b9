/*
 * Paints the ten items that an open compartment shows. DrawCompartmentItems looks the compartment
 * up in the Shelves table, which gives the look and position of its items, and hands over to the
 * routine for that look. The routines outline one item at a time and call FillItem, which fills it
 * with state.Drawing.Colour and then moves that colour on, so the order of drawing decides which
 * colour an item gets.
 */
#include "closet/CompartmentItems.h"

#include <algorithm>

#include "closet/ClosetGeometry.h"
#include "common/ErrorTrap.h"

namespace garmentia {
namespace {

constexpr int ItemsPerCompartment = 10;
constexpr int FirstItemColour = 10;

// Hanging garments
constexpr int HangerStep = 9;
// With a step of 9, one clear column is left between garments: the first spans x 16 to 23, the
// next 25 to 32.
constexpr int HangerWidth = 7; // outline from x to x + 7
constexpr int HangerHeight = 27;
constexpr double HookRadius = 3.0;
constexpr double HookStartAngle = 4.87; // radians, counter-clockwise round to the end
constexpr double HookEndAngle = 2.96;

// Ovals: purses and hats
constexpr int OvalY = 30;
constexpr int OvalStep = 9;
constexpr double OvalRadius = 10.0;
constexpr double OvalAspect = 2.475; // taller than wide

// Rolled hose and socks, boxed shoes: two rows of five
constexpr int PerRow = 5;
constexpr int ShelfStep = 8;
constexpr std::array<int, 2> RolledRowsY{291, 300};
constexpr double RolledRadius = 5.0;
constexpr std::array<int, 2> BoxRowsY{287, 296};
constexpr int ShoeBoxWidth = 8;
constexpr int ShoeBoxHeight = 9;

// One entry of the table below, which is indexed by compartment number. Entries 1 to 7 and 8 to 14
// run through the same looks: ovals, four hanging rows, rolled items, boxes. Row is read only for
// Hanging and is 0 elsewhere.
struct Shelf {
    enum class Look { None, Hanging, Oval, Rolled, Box } Kind;
    int Row;    // hanging garments: their label's text row
    int FirstX; // the first item's left edge or centre
};

// By compartment number; index 0 unused.
constexpr std::array<Shelf, CompartmentCount + 1> Shelves{{
    {Shelf::Look::None, 0, 0},
    {Shelf::Look::Oval, 0, 20},
    {Shelf::Look::Hanging, 8, 16},
    {Shelf::Look::Hanging, 15, 16},
    {Shelf::Look::Hanging, 22, 16},
    {Shelf::Look::Hanging, 29, 16},
    {Shelf::Look::Rolled, 0, 20},
    {Shelf::Look::Box, 0, 64},
    {Shelf::Look::Oval, 0, 540},
    {Shelf::Look::Hanging, 8, 536},
    {Shelf::Look::Hanging, 15, 536},
    {Shelf::Look::Hanging, 22, 536},
    {Shelf::Look::Hanging, 29, 536},
    {Shelf::Look::Rolled, 0, 540},
    {Shelf::Look::Box, 0, 583},
}};

// The seed must lie inside an outline already drawn in the border colour, or the fill spreads past
// the item. The colour moves on after the fill, so the first item gets the colour that was set
// before the loop.
void FillItem(ClosetState& state, ScreenServices& services, Point seed, int border) {
    Guard(state, services.Screen.Fill(seed, state.Drawing.Colour, border));
    NextItemColour(state.Drawing.Colour);
}

void DrawOvals(ClosetState& state, ScreenServices& services, int firstX) {
    for (int i = 0; i < ItemsPerCompartment; ++i) {
        const Point centre{firstX + OvalStep * i, OvalY};
        services.Screen.Ellipse(centre, OvalRadius, ItemOutlineAttribute, 0.0, 0.0, OvalAspect);
        FillItem(state, services, centre, ItemOutlineAttribute);
    }
}

// Each ball is drawn over its left neighbour: its rim in 8 bounds its own fill, then the rim
// turns to the outline colour.
void DrawRolledItems(ClosetState& state, ScreenServices& services, int firstX) {
    for (const int y : RolledRowsY) {
        for (int j = 0; j < PerRow; ++j) {
            const Point centre{firstX + ShelfStep * j, y};
            services.Screen.Ellipse(centre, RolledRadius, RolledRimAttribute);
            // The fill stops at 8 but not at 9, so it also covers the part of the left neighbour's
            // finished rim that lies inside this ball. Centres 8 apart with a radius of 5 make two
            // balls overlap by 2 pixels.
            FillItem(state, services, centre, RolledRimAttribute);
            services.Screen.Ellipse(centre, RolledRadius, ItemOutlineAttribute);
        }
    }
}

// Neighbouring boxes share their edge.
void DrawShoeBoxes(ClosetState& state, ScreenServices& services, int firstX) {
    for (const int y : BoxRowsY) {
        for (int j = 0; j < PerRow; ++j) {
            const int x = firstX + ShelfStep * j;
            // The two rows share an edge as well, since 287 + 9 = 296. From firstX 64 the upright
            // edges fall at 64, 72, 80 and so on to 104.
            services.Screen.Box({x, y}, {x + ShoeBoxWidth, y + ShoeBoxHeight},
                                ItemOutlineAttribute);
            FillItem(state, services, {x + 2, y + 2}, ItemOutlineAttribute);
        }
    }
}

} // namespace

void NextItemColour(int& colour) {
    const auto found = std::find(ItemColours.begin(), ItemColours.end(), colour);
    // The order of the tests matters: without a match, found is already end(), and found + 1 would
    // step past it.
    if (found == ItemColours.end() || found + 1 == ItemColours.end()) {
        colour = ItemColours.front();
        return;
    }
    colour = *(found + 1);
}

void DrawHangingItems(ClosetState& state, ScreenServices& services, int row, int firstX) {
    // For row 8 the outline runs from y = 8 * 8 + 4 = 68 down to 95, with the hook centred at 66.
    const int top = 8 * row + 4;
    // Colour and viewport are set here too, so that this function also works when it is called
    // without DrawCompartmentItems.
    state.Drawing.Colour = FirstItemColour;
    services.Screen.ResetViewport();
    for (int i = 0; i < ItemsPerCompartment; ++i) {
        const int x = firstX + HangerStep * i;
        services.Screen.Box({x, top}, {x + HangerWidth, top + HangerHeight}, ItemOutlineAttribute);
        FillItem(state, services, {x + 3, top + 3}, ItemOutlineAttribute);
        services.Screen.Ellipse({x + 3, top - 2}, HookRadius, HookAttribute, HookStartAngle,
                                HookEndAngle, Display::NoAspect, false);
    }
}

void DrawCompartmentItems(ClosetState& state, ScreenServices& services, int compartment) {
    // Keeps the table index in range; 0, which stands for no compartment, draws nothing.
    if (compartment < 1 || compartment > CompartmentCount) return;
    const Shelf& shelf = Shelves[static_cast<std::size_t>(compartment)];
    state.Drawing.Colour = FirstItemColour;
    services.Screen.ResetViewport();
    switch (shelf.Kind) {
    case Shelf::Look::Hanging:
        DrawHangingItems(state, services, shelf.Row, shelf.FirstX);
        break;
    case Shelf::Look::Oval:
        DrawOvals(state, services, shelf.FirstX);
        break;
    case Shelf::Look::Rolled:
        DrawRolledItems(state, services, shelf.FirstX);
        break;
    case Shelf::Look::Box:
        DrawShoeBoxes(state, services, shelf.FirstX);
        break;
    case Shelf::Look::None:
        break;
    }
}

} // namespace garmentia
