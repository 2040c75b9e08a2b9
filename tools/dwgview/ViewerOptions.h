#pragma once
#include <optional>
#include <string>

#include "drawing/StageFigures.h"

namespace garmentia {

struct ViewerOptions {
    std::string DrawingFile;
    std::string PngFile;
    std::string PaletteFile; // empty: GARMENT.PAL beside the drawing or in data/
    std::string UnderFigure; // a figure file drawn first, if any
    int FigureX = GFigureX;
    std::optional<int> Item; // an item of an item drawing file
    bool AllItems = false;   // all ten items of an item drawing file, side by side
};

// Empty with a usage text in `problem` when the arguments do not make sense.
std::optional<ViewerOptions> ParseViewerOptions(int argc, char** argv, std::string& problem);

} // namespace garmentia
