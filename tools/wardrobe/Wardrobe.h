#pragma once
// Every file of the wardrobe, built from the sources in this folder.
#include <vector>

#include "DrawingFile.h"

namespace garmentia::wardrobe {

// One builder per kind of clothing; each returns ten records, item index 0-9.
std::vector<Record> BuildPurses();
std::vector<Record> BuildJackets();
std::vector<Record> BuildBlouses();
std::vector<Record> BuildSkirts();
std::vector<Record> BuildSlacks();
std::vector<Record> BuildHose();
std::vector<Record> BuildGShoes();
std::vector<Record> BuildHats();
std::vector<Record> BuildCoats();
std::vector<Record> BuildShirts();
std::vector<Record> BuildSweaters();
std::vector<Record> BuildPants();
std::vector<Record> BuildSocks();
std::vector<Record> BuildBShoes();

// The eight figure files, one record each.
std::vector<DrawingFile> BuildFigures();
// The fourteen item drawing files, named by their kind's file code.
std::vector<DrawingFile> BuildItemFiles();

} // namespace garmentia::wardrobe
