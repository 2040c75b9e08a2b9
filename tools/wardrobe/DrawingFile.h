#pragma once
// The wardrobe's files as data, and their text in the game's drawing file format.
#include <string>
#include <vector>

#include "DrawingBuilder.h"

namespace garmentia::wardrobe {

struct Record {
    std::string Name;
    std::vector<Pair> Pairs;
};

struct DrawingFile {
    std::string FileName;
    std::vector<Record> Records;
};

// The whole file as the game itself writes it, through the game's own writer.
std::string FormatDrawingFile(const std::string& headerLine, const std::vector<Record>& records);

} // namespace garmentia::wardrobe
