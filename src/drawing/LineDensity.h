#pragma once
#include <cstdint>

namespace garmentia {

// Looks the absolute value of a line density up in the density table. Densities that are
// not in the table (anything but 10, 20 ... 100) leave style and step as they are and
// return false.
bool LookUpLineDensity(int density, std::uint16_t& style, int& staggerStep);

} // namespace garmentia
