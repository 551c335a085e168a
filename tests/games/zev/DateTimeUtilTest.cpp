// The date, clock-time and duration formats.
#include "games/zev/utils/DateTimeUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using zev::DateTimeUtil;
using zev::LocalDate;

namespace {
// Checks the text that DateTimeUtil makes from dates and durations, and the step from a moment in
// milliseconds to local date fields. Most date cases use this helper, which fills the fields
// directly, so they do not depend on the time zone. The test that converts a real moment sets the
// zone to UTC first and puts the old setting back afterwards.
LocalDate dateOf(int year, int month, int day, int hour = 0, int minute = 0) {
    LocalDate date;
    date.year = year;
    date.month = month;
    date.day = day;
    date.hour = hour;
    date.minute = minute;
    return date;
}
} // namespace

TEST(DateTimeUtil, DatesAndRecordTimes) {
    EXPECT_EQ(DateTimeUtil::getMainPageDateTime(dateOf(2024, 3, 5)), "05 Mar. 2024");
    // The hour 15 becomes 15 - 12 = 3 without a leading zero, while the minute 7 is padded to 07.
    EXPECT_EQ(DateTimeUtil::getReocrdDateTimeFormat(dateOf(2024, 3, 5, 15, 7)), "05/Mar./2024 3:07PM");
    EXPECT_EQ(DateTimeUtil::getMainPageDateTime(dateOf(2025, 12, 31)), "31 Dec. 2025");
}

TEST(DateTimeUtil, OnlyMayJuneAndJulyHaveNoFullStop) {
    for (int month = 1; month <= 12; ++month) {
        std::string name = DateTimeUtil::getMonthNameFromDate(dateOf(2024, month, 1));
        bool writtenOut = month >= 5 && month <= 7;
        EXPECT_EQ(name.ends_with('.'), !writtenOut) << name;
    }
    EXPECT_EQ(DateTimeUtil::getMonthNameFromDate(dateOf(2024, 9, 1)), "Sept.");
    EXPECT_EQ(DateTimeUtil::getMonthNameFromDate(dateOf(2024, 6, 1)), "June");
}

TEST(DateTimeUtil, NoonAndMidnightShowTheHourZero) {
    struct Case {
        int hour, minute;
        const char* clock;
    };
    // The hour is taken modulo 12 and never turned into 12, so 12:30 shows as 0:30PM and 0:05 as
    // 0:05AM.
    for (Case c :
         {Case{12, 30, "0:30PM"}, Case{0, 5, "0:05AM"}, Case{11, 59, "11:59AM"}, Case{23, 0, "11:00PM"}}) {
        EXPECT_EQ(DateTimeUtil::getReocrdDateTimeFormat(dateOf(2024, 7, 9, c.hour, c.minute)),
                  std::string("09/July/2024 ") + c.clock);
    }
}

TEST(DateTimeUtil, DurationsFromSeconds) {
    // 3725 = 1 * 3600 + 2 * 60 + 5. The form without seconds drops the 5 and does not round.
    EXPECT_EQ(DateTimeUtil::convertSecondsTo_HoursMinsSec(3725), "1:02:05");
    EXPECT_EQ(DateTimeUtil::getHoursMinutes(3725), "1:02");
    // The largest unit does not wrap: 6000 seconds are 100 minutes here, and 86400 seconds are 24
    // hours, not a day.
    EXPECT_EQ(DateTimeUtil::convertSecondsTo_MinsSec(6000), "100:00");
    EXPECT_EQ(DateTimeUtil::convertSecondsTo_MinsSec(59), "00:59");
    EXPECT_EQ(DateTimeUtil::convertSecondsTo_HoursMinsSec(86400), "24:00:00");
    EXPECT_EQ(DateTimeUtil::convertSecondsTo_HoursMinsSec(0), "0:00:00");
}

TEST(DateTimeUtil, DurationsInWords) {
    struct Case {
        int minutes;
        const char* words;
    };
    // Whole hours keep a space at the end, as in "1 hour ", so code that joins or compares these
    // strings must expect it.
    for (Case c :
         {Case{0, "less than a minute"}, Case{1, "1 minute"}, Case{59, "59 minutes"}, Case{60, "1 hour "},
          Case{61, "1 hour and 1 minute"}, Case{120, "2 hours "}, Case{125, "2 hours and 5 minutes"}}) {
        EXPECT_EQ(DateTimeUtil::convertTime_minutesToHoursMin(c.minutes), c.words) << c.minutes;
    }
}

TEST(DateTimeUtil, AMomentGivesItsLocalFields) {
    const char* previous = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer getenv returned. The pointer
    // itself is later used only to tell an unset TZ from a set one.
    std::string saved = previous ? previous : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ; it is called again after the old value is restored.
    tzset();
    // Tuesday 5 March 2024, 15:07:09.250 UTC.
    LocalDate date = LocalDate::fromEpochMs(1709651229250);
    EXPECT_EQ(DateTimeUtil::getReocrdDateTimeFormat(date), "05/Mar./2024 3:07PM");
    EXPECT_EQ(DateTimeUtil::getDayNameFromDate(date), "Tuesday");
    EXPECT_EQ(DateTimeUtil::getDateFromDate(dateOf(2024, 3, 5)), "5");
    EXPECT_EQ(DateTimeUtil::getYearFromDate(date), "2024");
    // The 250 ms survive the round trip, although none of the text formats shows them.
    EXPECT_EQ(DateTimeUtil::getTime(date), 1709651229250);
    // Division must round down: -1 / 1000 truncated towards zero would give second 0, which lies
    // in 1970.
    EXPECT_EQ(LocalDate::fromEpochMs(-1).year, 1969); // the second before the epoch
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
