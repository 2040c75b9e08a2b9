#pragma once
// Date texts and calendar lookups. Dates are in the clock's layout mm-dd-yyyy; the weekday
// arithmetic reads only the last two digits of the year, as years of the 1900s.
#include <string>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Today's date: layout 5 yymmdd, 6 mmddyy, 7 ddMONyy (15MAR91), 8 mm/dd/yy, any other
// layout the clock's text unchanged.
void FormatDate(ScreenServices& services, std::string& date, int layout);

// The weekday of a date (empty: today, written back). Style 0 "MONDAY", 1 "MON",
// 2 "Monday", 3 "Mon", others "Monday". dayNumber receives the day count before it is
// reduced to a weekday. A date that cannot be read is an illegal function call.
void DayOfWeek(LibraryState& state, ScreenServices& services, std::string& date,
               std::string& weekdayName, int& dayNumber, int style);

// Month 0 is first looked up from the first three letters of the name; a known month then
// gives its full name and its days (February 29 when year - 1908 is divisible by 4). A name
// not found leaves month 0 and the name and days as they were.
void MonthInfo(int& month, std::string& monthName, int& days, int year);

} // namespace garmentia
