#pragma once
// The machine's local wall clock as the game reads it, for the backends that run in real
// time (the window and the web page).
#include <string>

#include "platform/VirtualClock.h"

namespace garmentia {

// Seconds since local midnight, with the fraction of the current second.
double LocalSecondsSinceMidnight();
// Today as mm-dd-yyyy and now as hh:mm:ss, local time.
std::string LocalDateText();
std::string LocalTimeText();
// Where the local calendar stands now, to the whole second, for a game clock that runs on
// from here; `secondsIntoSecond` is what the whole second leaves out.
CalendarStart LocalCalendarStart(double& secondsIntoSecond);

} // namespace garmentia
