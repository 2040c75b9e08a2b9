/*
 * Checks date layouts, weekday names with day numbers, and the month lookup. The fake backend's
 * Date plays the clock. The functions answer through reference arguments, so the tests fill those
 * with known values first and then see which were replaced and which were kept.
 */
#include "library/Dates.h"

#include "common/ErrorTrap.h"
#include "library/LibraryFixture.h"

namespace garmentia {
namespace {

using DatesTest = LibraryTest;

TEST_F(DatesTest, FormatDateLayouts) {
    backend.Date = "03-15-1991";
    struct Case {
        int Layout;
        std::string Date;
    };
    // Layouts 0 and 9 give the clock's own text unchanged, while 5 to 8 rearrange it with a
    // two-digit year.
    for (const Case& c : {Case{5, "910315"}, Case{6, "031591"}, Case{7, "15MAR91"},
                          Case{8, "03/15/91"}, Case{0, "03-15-1991"}, Case{9, "03-15-1991"}}) {
        std::string date = "old";
        FormatDate(services, date, c.Layout);
        EXPECT_EQ(date, c.Date) << c.Layout;
    }
    backend.Date = "12-01-2026";
    std::string date;
    FormatDate(services, date, 7);
    EXPECT_EQ(date, "01DEC26");
}

TEST_F(DatesTest, DayOfWeekOfDatesInTheClocksLayout) {
    struct Case {
        std::string Date, Name;
        int DayNumber;
    };
    // In these rows the day number modulo 7 gives the weekday, counted from Monday as 0: 74 leaves
    // 4 for Friday and 64 leaves 1 for Tuesday. It need not equal the day of the year, as 1
    // January 1990 gives 7.
    for (const Case& c : {Case{"01-01-1968", "Monday", 7}, Case{"01-01-1990", "Monday", 7},
                          Case{"03-15-1991", "Friday", 74}, Case{"12-25-1985", "Wednesday", 359},
                          Case{"02-29-1972", "Tuesday", 64}, Case{"03-01-1972", "Wednesday", 65},
                          Case{"06-15-1927", "Wednesday", 170}}) {
        std::string date = c.Date, name;
        int dayNumber = 0;
        DayOfWeek(state, services, date, name, dayNumber, 2);
        EXPECT_EQ(name, c.Name) << c.Date;
        EXPECT_EQ(dayNumber, c.DayNumber) << c.Date;
        EXPECT_EQ(date, c.Date);
    }
}

TEST_F(DatesTest, DayOfWeekStylesAndToday) {
    backend.Date = "03-15-1991";
    struct Case {
        int Style;
        std::string Name;
    };
    // Styles outside 0 to 3 are covered too: 4 gives the same name as 2, and -1 the same as 0.
    for (const Case& c : {Case{0, "FRIDAY"}, Case{1, "FRI"}, Case{2, "Friday"}, Case{3, "Fri"},
                          Case{4, "Friday"}, Case{-1, "FRIDAY"}}) {
        std::string date, name;
        int dayNumber = 0;
        DayOfWeek(state, services, date, name, dayNumber, c.Style);
        EXPECT_EQ(name, c.Name) << c.Style;
        EXPECT_EQ(date, "03-15-1991"); // today, written back
    }
}

TEST_F(DatesTest, AnUnreadableDateGoesThroughTheErrorTrap) {
    const ErrorTrap trap(state);
    for (const std::string bad : {"13-01-1990", "xx-01-1990", "1990"}) {
        // Cleared for each date, or the first failure would satisfy the check for the later ones.
        state.ErrorCode = 0;
        std::string date = bad, name = "kept";
        int dayNumber = -5;
        DayOfWeek(state, services, date, name, dayNumber, 0);
        EXPECT_NE(state.ErrorCode, 0) << bad;
        EXPECT_EQ(name, "kept");
        EXPECT_EQ(dayNumber, -5);
    }
}

TEST_F(DatesTest, MonthInfoLooksUpNamesAndDays) {
    struct Case {
        int MonthIn;
        std::string NameIn;
        int Year;
        int Month;
        std::string Name;
        int Days;
    };
    // With month 0 the name is matched by its beginning, whatever the case, and written back in
    // full. Any other month number wins over the name, so 9 with "ignored" gives September. When
    // nothing matches, the month and name stay as they were and days is -1.
    for (const Case& c :
         {Case{0, "feb", 1991, 2, "February", 28}, Case{0, "February", 1992, 2, "February", 29},
          Case{0, "ja", 1990, 1, "January", 31}, Case{0, "Dec", 1990, 12, "December", 31},
          Case{9, "ignored", 1990, 9, "September", 30}, Case{0, "xyz", 1990, 0, "xyz", -1},
          Case{0, "", 1990, 0, "", -1}, Case{13, "x", 1990, 13, "x", -1}}) {
        int month = c.MonthIn, days = -1;
        std::string name = c.NameIn;
        MonthInfo(month, name, days, c.Year);
        EXPECT_EQ(month, c.Month) << c.NameIn;
        EXPECT_EQ(name, c.Name) << c.NameIn;
        EXPECT_EQ(days, c.Days) << c.NameIn;
    }
}

} // namespace
} // namespace garmentia
