/*
 * Runs the builder of each clothing kind and pairs its records with the kind's file name.
 */
#include <array>

#include "Wardrobe.h"
#include "drawing/ClothingKinds.h"

namespace garmentia::wardrobe {

// Number counts from 1, so kind 1 takes Builders[0]. The array's size comes from ClothingKinds: a
// new kind without a builder would leave a null pointer to be called.
std::vector<DrawingFile> BuildItemFiles() {
    using Builder = std::vector<Record> (*)();
    // In the order of the game's kinds, whose file codes name the files.
    constexpr std::array<Builder, ClothingKinds.size()> Builders{
        BuildPurses,   BuildJackets, BuildBlouses, BuildSkirts, BuildSlacks,
        BuildHose,     BuildGShoes,  BuildHats,    BuildCoats,  BuildShirts,
        BuildSweaters, BuildPants,   BuildSocks,   BuildBShoes,
    };
    std::vector<DrawingFile> files;
    for (const ClothingKindInfo& kind : ClothingKinds)
        files.push_back({ItemDrawingFileName(kind.FileCode),
                         Builders[static_cast<std::size_t>(kind.Number - 1)]()});
    return files;
}

} // namespace garmentia::wardrobe
