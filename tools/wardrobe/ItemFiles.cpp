#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<DrawingFile> BuildItemFiles() {
    return {
        {"PURSES.DWG", BuildPurses()},   {"JACKET.DWG", BuildJackets()},
        {"BLOUSE.DWG", BuildBlouses()},  {"SKIRTS.DWG", BuildSkirts()},
        {"SLACKS.DWG", BuildSlacks()},   {"HOSE.DWG", BuildHose()},
        {"GSHOES.DWG", BuildGShoes()},   {"HATS.DWG", BuildHats()},
        {"COATS.DWG", BuildCoats()},     {"SHIRTS.DWG", BuildShirts()},
        {"SWEATR.DWG", BuildSweaters()}, {"PANTS.DWG", BuildPants()},
        {"SOCKS.DWG", BuildSocks()},     {"BSHOES.DWG", BuildBShoes()},
    };
}

} // namespace garmentia::wardrobe
