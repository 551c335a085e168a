// Dates, clock times and durations written for display in English. The formats work on a date's
// local calendar fields, so they are plain functions of a LocalDate; the forms without a date
// take the current time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zev {

// A moment with its calendar fields in local time.
struct LocalDate {
    int year{1970};
    int month{1};   // 1 to 12
    int day{1};     // of the month, 1 to 31
    int weekday{4}; // 0 Sunday to 6 Saturday
    int hour{0};
    int minute{0};
    int second{0};
    std::int64_t epochMs{0}; // milliseconds since 1 January 1970, 00:00 UTC

    // The fields of a moment in the process's time zone.
    static LocalDate fromEpochMs(std::int64_t epochMs);
    static LocalDate now();
};

class DateTimeUtil {
public:
    // "05 Mar. 2024".
    static std::string getMainPageDateTime(const std::optional<LocalDate>& date = std::nullopt);
    // "05/Mar./2024 3:07PM": the hour on a 12-hour dial on which noon and midnight are 0.
    static std::string getReocrdDateTimeFormat(const std::optional<LocalDate>& date = std::nullopt);
    // "less than a minute", "1 minute", "1 hour ", "2 hours and 5 minutes".
    static std::string convertTime_minutesToHoursMin(std::int64_t minutes);
    static std::string getDayNameFromDate(const LocalDate& date);
    static std::string getMonthNameFromDate(const LocalDate& date);
    static std::string getDateFromDate(const LocalDate& date);
    static std::string getYearFromDate(const LocalDate& date);
    // "1:02:05"; hours are not wrapped at a day.
    static std::string convertSecondsTo_HoursMinsSec(std::int64_t seconds);
    // "100:00": whole minutes, then seconds.
    static std::string convertSecondsTo_MinsSec(std::int64_t seconds);
    // "1:02": the seconds are dropped.
    static std::string getHoursMinutes(std::int64_t seconds);
    static std::int64_t getTime(const std::optional<LocalDate>& date = std::nullopt);

    // "05", "10", "123".
    static std::string twoDigits(std::int64_t number);
};

} // namespace zev
