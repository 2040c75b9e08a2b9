/*
 * Maps a density to its line style and stagger step through a fixed table, ignoring the sign.
 */
#include "drawing/LineDensity.h"

#include <array>
#include <cstdlib>

namespace garmentia {
namespace {

struct DensityRow {
    std::uint16_t Style;
    int StaggerStep;
};

// Indexed by density / 10 - 1.
constexpr std::array<DensityRow, 10> DensityTable{{
    {0x8080, 4},
    {0x8888, 2},
    {0x94A4, 2},
    {0x8C46, 2},
    {0xAAAA, 1},
    {0xD6B6, 2},
    {0xECEC, 4},
    {0xEEEE, 3},
    {0xFEFE, 4},
    {0xFFFF, 0},
}};

} // namespace

bool LookUpLineDensity(int density, std::uint16_t& style, int& staggerStep) {
    // Widened first, since the lowest int has no positive counterpart in int.
    const long long magnitude = std::llabs(static_cast<long long>(density));
    if (magnitude < 10 || magnitude > 100 || magnitude % 10 != 0) return false;
    // Density -70 gives index 6, so style 0xECEC and step 4.
    const DensityRow& row = DensityTable[static_cast<std::size_t>(magnitude / 10 - 1)];
    style = row.Style;
    staggerStep = row.StaggerStep;
    return true;
}

} // namespace garmentia
