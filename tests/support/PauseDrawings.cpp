/*
 * Builds the file texts in memory: one header, then a single pause record for a figure or
 * DrawingSlots identical ones for items.
 */
#include "support/PauseDrawings.h"

#include <vector>

#include "drawing/DrawingState.h"
#include "drawing/files/DrawingFormat.h"
#include "drawing/files/ItemDrawingWriter.h"

namespace garmentia {
namespace {

// Set up during static initialisation, so another file's static initialisers must not call the
// functions below.
const std::string Header = "Garmentia Version 2.3\r\n";

std::string PausesRecord() {
    const std::vector<DrawingPair> pauses(40, DrawingPair{-290, 50});
    std::string text;
    // The count is taken from the vector, so it follows any change to the 40.
    AppendDrawingRecord(text, {static_cast<int>(pauses.size()), "2", 639, 349, "Spare", "Pauses"},
                        pauses);
    return text;
}

} // namespace

std::string PausesOnlyFigureFile() {
    return Header + PausesRecord();
}

std::string PausesOnlyItemFile() {
    std::string text = Header;
    for (int item = 0; item < DrawingSlots; ++item)
        text += PausesRecord();
    return text;
}

} // namespace garmentia
