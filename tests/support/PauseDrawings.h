#pragma once
// Drawing files whose drawings are made only of pauses, five seconds' worth and more each: a
// figure file, and an item file of ten such items.
#include <string>

namespace garmentia {

std::string PausesOnlyFigureFile();
std::string PausesOnlyItemFile();

} // namespace garmentia
