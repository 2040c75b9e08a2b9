/*
 * Builds the list of places switch play can stop at, without changing the game state. The items of
 * an open compartment are looked up as coloured areas on the screen itself, shelf pictures and
 * closed fronts come from fixed tables, and the bar words from the command bar. Each target holds
 * a point to act on, the two corners of its area and a number that tells what it is. The order in
 * which targets are appended is the order the highlight follows, so moving a block here changes
 * the play.
 */
#include "closet/ClosetScanTargets.h"

#include "closet/ClosetGeometry.h"
#include "closet/PointingStep.h"
#include "clothing/ItemColours.h"
#include "drawing/StageFigures.h"
#include "input/PointerBounds.h"
#include "input/PointerImages.h"
#include "library/ColourAreas.h"

namespace garmentia {
namespace {

// The bases stand a hundred apart so that one number gives both group and member: 203 is the front
// of compartment 3, 304 the fifth item. Bar words add the character code of their letter, so 'A'
// gives 465 and 'C' 467, still below LeaveTargetId.
constexpr int ShelfTargetId = 100, DoorTargetId = 200, ItemTargetId = 300, BarTargetId = 400;
constexpr int ShelfPointerY = 20;
// Hooks and hanger wires are a few pixels; a garment is far more.
constexpr int FewestGarmentPixels = 12;
// The end of the command bar, right of its closing bracket.
constexpr int LeaveFirstColumn = 77, LeaveLastColumn = 79;

// Each item's largest area of its colour: the hooks share colour 7 with item 7.
void AddGarments(std::vector<ScanTarget>& targets, const ScreenServices& services, int open) {
    const PixelRect& interior = CompartmentLayouts[static_cast<std::size_t>(open)].Interior;
    const std::vector<ColourArea> areas = FindColourAreas(
        services.Screen, interior.TopLeft, interior.BottomRight, FewestGarmentPixels);
    // Going through the items on the outside keeps item order, whatever order the areas were found
    // in. An item without an area in its colour gets no target.
    for (std::size_t item = 0; item < ItemColours.size(); ++item) {
        const ColourArea* largest = nullptr;
        for (const ColourArea& area : areas)
            if (area.Attribute == ItemColours[item] &&
                (largest == nullptr || area.Pixels > largest->Pixels))
                largest = &area;
        if (largest != nullptr)
            targets.push_back({largest->Inside, largest->From, largest->To,
                               ItemTargetId + static_cast<int>(item)});
    }
}

// A letter for which the bar yields no word adds nothing.
void AddBarWord(std::vector<ScanTarget>& targets, char letter) {
    if (const auto word = BarWordTarget(CommandBar, letter, BarTargetId + letter))
        targets.push_back(*word);
}

} // namespace

std::vector<ScanTarget> ClosetScanTargets(const ClosetState& state,
                                          const ScreenServices& services) {
    std::vector<ScanTarget> targets;
    if (state.OpenCompartment != 0) {
        AddGarments(targets, services, state.OpenCompartment);
        AddBarWord(targets, 'C');
    }
    for (std::size_t place = 0; place < ShelfPictureX.size(); ++place) {
        const int x = ShelfPictureX[place];
        // Corners are inclusive, hence the - 1 on the far one.
        targets.push_back({{x + IconSize / 2, ShelfPointerY},
                           {x, ShelfPictureY},
                           {x + IconSize - 1, ShelfPictureY + IconSize - 1},
                           ShelfTargetId + static_cast<int>(place)});
    }
    for (int compartment = 1; compartment <= CompartmentCount; ++compartment) {
        // The open compartment's area shows its items, which already have targets of their own.
        if (compartment == state.OpenCompartment) continue;
        const PixelRect& area =
            CompartmentLayouts[static_cast<std::size_t>(compartment)].PointerArea;
        // Compartment 1 spans x 14-107 and y 11-43, which gives the point (60, 27), so
        // CompartmentAt finds the same compartment there.
        const Point middle{(area.TopLeft.X + area.BottomRight.X) / 2,
                           (area.TopLeft.Y + area.BottomRight.Y) / 2};
        targets.push_back({middle, area.TopLeft, area.BottomRight, DoorTargetId + compartment});
    }
    AddBarWord(targets, 'A');
    // Text columns are 8 pixels wide and count from 1: column 77 starts at x 608, and 4 more gives
    // its middle, 612.
    targets.push_back(TextCellsTarget(CommandBarRow, LeaveFirstColumn, LeaveLastColumn,
                                      {(LeaveFirstColumn - 1) * 8 + 4, PointerBottom},
                                      LeaveTargetId));
    return targets;
}

} // namespace garmentia
