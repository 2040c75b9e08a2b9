#pragma once
// Where every compartment of the closet lies: the area that points at it, the interior that
// opening clears, the label cell, and the closed front that closing redraws. Index 0 of each
// table is unused so that compartment numbers (1-14, the clothing kinds) index directly.
#include <array>

#include "drawing/ClothingKinds.h"
#include "platform/Display.h"

namespace garmentia {

inline constexpr int CompartmentCount = KindCount; // one compartment for each kind

struct PixelRect {
    Point TopLeft;
    Point BottomRight;
};

enum class FrontType { DoubleDoor, Drawer };

// The x bounds, inclusive, of the two columns of compartments (the hats' one in the right
// column included): a pointer between them is on no compartment column.
struct ColumnBounds {
    int FirstX;
    int LastX;
};
inline constexpr ColumnBounds GColumn{14, 107}, BColumn{534, 633};

// The rows top-bottom of a column, across its whole width.
constexpr PixelRect AcrossColumn(ColumnBounds column, int top, int bottom) {
    return {{column.FirstX, top}, {column.LastX, bottom}};
}

struct CompartmentLayout {
    PixelRect PointerArea; // inclusive on all four sides
    PixelRect Interior;    // cleared when the compartment opens
    TextCell LabelCell;    // where the label stands while it is open
    FrontType Front;
};

struct ClosedFront {
    PixelRect Cleared;          // cleared without border before the front is drawn
    PixelRect LeftPanel;        // double doors only
    PixelRect RightPanel;       // double doors only
    TextCell HandleCell;        // the handle "[" 186 "]" or the drawer knob 239
    std::array<Point, 2> Seeds; // filled with attribute 6 up to 5; drawers use the first only
};

inline constexpr std::array<CompartmentLayout, CompartmentCount + 1> CompartmentLayouts{{
    {},
    {AcrossColumn(GColumn, 11, 43), {{14, 13}, {106, 41}}, {3, 5}, FrontType::DoubleDoor},
    {AcrossColumn(GColumn, 51, 98), {{14, 53}, {106, 97}}, {8, 5}, FrontType::DoubleDoor},
    {AcrossColumn(GColumn, 108, 154), {{14, 109}, {106, 153}}, {15, 5}, FrontType::DoubleDoor},
    {AcrossColumn(GColumn, 164, 210), {{14, 165}, {106, 209}}, {22, 5}, FrontType::DoubleDoor},
    {AcrossColumn(GColumn, 220, 266), {{14, 221}, {106, 265}}, {29, 5}, FrontType::DoubleDoor},
    {{{GColumn.FirstX, 276}, {59, 306}}, {{15, 277}, {57, 305}}, {36, 3}, FrontType::Drawer},
    {{{60, 276}, {GColumn.LastX, 306}}, {{63, 277}, {105, 305}}, {36, 9}, FrontType::Drawer},
    {AcrossColumn(BColumn, 11, 43), {{534, 13}, {626, 41}}, {3, 71}, FrontType::DoubleDoor},
    {AcrossColumn(BColumn, 51, 98), {{534, 53}, {626, 97}}, {8, 71}, FrontType::DoubleDoor},
    {AcrossColumn(BColumn, 108, 154), {{534, 109}, {626, 153}}, {15, 70}, FrontType::DoubleDoor},
    {AcrossColumn(BColumn, 164, 210), {{534, 165}, {626, 209}}, {22, 69}, FrontType::DoubleDoor},
    {AcrossColumn(BColumn, 220, 266), {{534, 221}, {626, 265}}, {29, 71}, FrontType::DoubleDoor},
    {{{BColumn.FirstX, 276}, {579, 306}}, {{535, 277}, {577, 305}}, {36, 68}, FrontType::Drawer},
    {{{580, 276}, {BColumn.LastX, 306}}, {{583, 277}, {625, 305}}, {36, 74}, FrontType::Drawer},
}};

inline constexpr std::array<ClosedFront, CompartmentCount + 1> ClosedFronts{{
    {},
    {{{14, 12}, {106, 42}},
     {{14, 13}, {58, 41}},
     {{62, 13}, {106, 41}},
     {5, 7},
     {{{16, 30}, {64, 30}}}},
    {{{14, 52}, {106, 98}},
     {{14, 53}, {58, 97}},
     {{62, 53}, {106, 97}},
     {11, 7},
     {{{16, 55}, {64, 65}}}},
    {{{14, 108}, {106, 154}},
     {{14, 109}, {58, 153}},
     {{62, 109}, {106, 153}},
     {18, 7},
     {{{16, 120}, {64, 120}}}},
    {{{14, 164}, {106, 210}},
     {{14, 165}, {58, 209}},
     {{62, 165}, {106, 209}},
     {25, 7},
     {{{16, 180}, {64, 180}}}},
    {{{14, 220}, {106, 266}},
     {{14, 221}, {58, 265}},
     {{62, 221}, {106, 265}},
     {32, 7},
     {{{16, 230}, {64, 230}}}},
    {{{15, 277}, {57, 305}}, {}, {}, {38, 5}, {{{18, 300}, {18, 300}}}},
    {{{63, 277}, {105, 305}}, {}, {}, {38, 11}, {{{65, 300}, {65, 300}}}},
    {{{534, 12}, {626, 42}},
     {{534, 13}, {578, 41}},
     {{582, 13}, {626, 41}},
     {5, 72},
     {{{536, 30}, {590, 30}}}},
    {{{534, 52}, {626, 98}},
     {{534, 53}, {578, 97}},
     {{582, 53}, {626, 97}},
     {11, 72},
     {{{536, 55}, {590, 65}}}},
    {{{534, 108}, {626, 154}},
     {{534, 109}, {578, 153}},
     {{582, 109}, {626, 153}},
     {18, 72},
     {{{536, 120}, {590, 120}}}},
    {{{534, 164}, {626, 210}},
     {{534, 165}, {578, 209}},
     {{582, 165}, {626, 209}},
     {25, 72},
     {{{536, 170}, {590, 170}}}},
    {{{534, 220}, {626, 266}},
     {{534, 221}, {578, 265}},
     {{582, 221}, {626, 265}},
     {32, 72},
     {{{536, 230}, {590, 230}}}},
    {{{535, 277}, {577, 305}}, {}, {}, {38, 70}, {{{540, 300}, {540, 300}}}},
    {{{583, 277}, {625, 305}}, {}, {}, {38, 76}, {{{590, 300}, {590, 300}}}},
}};

} // namespace garmentia
