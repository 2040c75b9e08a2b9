#pragma once
// The machine's local wall clock as the game reads it, for the backends that run in real
// time (the window and the web page).
#include <string>

namespace garmentia {

// Seconds since local midnight, with the fraction of the current second.
double LocalSecondsSinceMidnight();
// Today as mm-dd-yyyy and now as hh:mm:ss, local time.
std::string LocalDateText();
std::string LocalTimeText();

} // namespace garmentia
