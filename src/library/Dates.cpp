/*
 * Cuts the clock's date text into shorter layouts, works out weekdays by counting days from 1968,
 * and looks up months by number or by name. Text fields are turned into numbers by one strict
 * reader, so malformed digits are caught before they can index a table. The weekday sum relies on
 * floored division, because years before 1968 make its terms negative.
 */
#include "library/Dates.h"

#include <array>
#include <charconv>
#include <string_view>

#include "common/ErrorTrap.h"
#include "library/Rounding.h"
#include "platform/Capitals.h"
#include "platform/Errors.h"

namespace garmentia {
namespace {

constexpr std::string_view MonthAbbreviations = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
// Month m at position 3m (1-based), so a found position divided by 3 is the month.
constexpr std::string_view MonthLookup = "xxJANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

constexpr std::array<std::string_view, 7> WeekdayNames{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> MonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<int, 12> MonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> DaysBeforeMonth{0,   31,  59,  90,  120, 151,
                                              181, 212, 243, 273, 304, 334};

// Rounds down where C++ rounds towards zero: -1 / 4 gives -1, not 0. The divisor must be positive.
int FloorDivide(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

int FloorModulo(int value, int divisor) {
    return value - FloorDivide(value, divisor) * divisor;
}

// The end check refuses trailing characters, so "3-" fails although its first digit parses.
bool ReadNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

} // namespace

void FormatDate(ScreenServices& services, std::string& date, int layout) {
    date = services.DateText();
    if (date.size() < 10) return;
    const std::string month = date.substr(0, 2), day = date.substr(3, 2);
    const std::string year = date.substr(8, 2);
    int monthNumber = 0;
    switch (layout) {
    case 5:
        date = year + month + day;
        break;
    case 6:
        date = month + day + year;
        break;
    case 7:
        // An unreadable month leaves the clock's full text in date.
        if (!ReadNumber(month, monthNumber) || monthNumber < 1 || monthNumber > 12) return;
        date = day +
               std::string(
                   MonthAbbreviations.substr(static_cast<std::size_t>(3 * monthNumber - 3), 3)) +
               year;
        break;
    case 8:
        date = month + "/" + day + "/" + year;
        break;
    default:
        break;
    }
}

void DayOfWeek(LibraryState& state, ScreenServices& services, std::string& date,
               std::string& weekdayName, int& dayNumber, int style) {
    if (date.empty()) date = services.DateText();
    int month = 0, day = 0, year = 0;
    // The length test comes first because substr(3, 2) throws on a text shorter than three
    // characters.
    if (date.size() < 5 || !ReadNumber(std::string_view(date).substr(0, 2), month) ||
        !ReadNumber(std::string_view(date).substr(3, 2), day) ||
        !ReadNumber(std::string_view(date).substr(date.size() - 2), year) || month < 1 ||
        month > 12) {
        Guard(state, IllegalFunctionCall);
        return;
    }
    // 03-15-91 gives 59 + 15 = 74; the year adds (23 * 365 + 5) mod 7 = 0; 74 mod 7 = 4 is Friday,
    // counting from Monday as 0.
    int n = DaysBeforeMonth[static_cast<std::size_t>(month - 1)] + day;
    if (month > 2 && (year - 68) % 4 == 0) ++n;
    // Counts the leap days of earlier years; this year's own was added above. For 68 the floored
    // -1 / 4 takes one day off, which makes 1 January 1968 come out as Monday.
    n += FloorModulo((year - 68) * 365 + FloorDivide(year - 69, 4), 7);
    dayNumber = n;
    std::string name(WeekdayNames[static_cast<std::size_t>(FloorModulo(n, 7))]);
    if (style == 1 || style == 3) name.resize(3);
    weekdayName = style < 2 ? InCapitals(name) : name;
}

void MonthInfo(int& month, std::string& monthName, int& days, int year) {
    if (month == 0) {
        // "MAR" is found at index 8, and (8 + 1) / 3 = 3. An empty name matches at index 0, which
        // rounds to month 0 and so counts as not found.
        const std::size_t found = MonthLookup.find(InCapitals(monthName.substr(0, 3)));
        if (found != std::string_view::npos)
            month = RoundHalfEven(static_cast<double>(found + 1) / 3.0);
    }
    if (month < 1 || month > 12) return;
    monthName = MonthNames[static_cast<std::size_t>(month - 1)];
    days = MonthDays[static_cast<std::size_t>(month - 1)];
    // 1908 is itself a multiple of 4, so full and two-digit years both work: 1992 - 1908 = 84, 92
    // - 1908 = -1816.
    if (month == 2 && (year - 1908) % 4 == 0) days = 29;
}

} // namespace garmentia
