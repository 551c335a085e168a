/*
 * Turns a moment or a count of minutes or seconds into English display text. A moment is first
 * split into local calendar fields by LocalDate::fromEpochMs(), and the date formats then read
 * those fields and look up names in two fixed tables. The duration formats use integer division
 * and remainder alone and need no date. No state is kept between calls; the clock and the
 * process's time zone are the only outside inputs.
 */
#include "games/zev/utils/DateTimeUtil.h"

#include <array>
#include <chrono>
#include <ctime>

namespace zev {

namespace {
constexpr std::array<const char*, 12> MONTHS = {"Jan.", "Feb.", "Mar.",  "Apr.", "May",  "June",
                                                "July", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
constexpr std::array<const char*, 7> DAYS = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};

// Each format calls this once and works on the copy, so the day, month and time in one text belong
// to the same moment even if the clock moves on meanwhile.
LocalDate dateOrNow(const std::optional<LocalDate>& date) { return date ? *date : LocalDate::now(); }

// Out-of-range fields (a hand-made date) name nothing rather than read past the tables.
template <std::size_t N> std::string nameAt(const std::array<const char*, N>& names, int index) {
    // A month of 0 arrives here as index -1 and a month of 13 as 12; both give an empty string.
    return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : "";
}
} // namespace

LocalDate LocalDate::fromEpochMs(std::int64_t epochMs) {
    // Integer division rounds towards zero, so a moment before 1970 needs one second less when
    // milliseconds are left over: -1 ms gives 0 - 1 = -1, the last second of 1969, while -1000 ms
    // divides evenly and stays -1.
    std::int64_t seconds = epochMs / 1000 - (epochMs % 1000 < 0 ? 1 : 0);
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    localtime_r(&time, &fields);
    LocalDate date;
    // std::tm counts years from 1900 and months from 0; its weekday already starts at 0 for Sunday
    // and is taken as it is.
    date.year = fields.tm_year + 1900;
    date.month = fields.tm_mon + 1;
    date.day = fields.tm_mday;
    date.weekday = fields.tm_wday;
    date.hour = fields.tm_hour;
    date.minute = fields.tm_min;
    date.second = fields.tm_sec;
    date.epochMs = epochMs;
    return date;
}

LocalDate LocalDate::now() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return fromEpochMs(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::string DateTimeUtil::twoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string DateTimeUtil::getMainPageDateTime(const std::optional<LocalDate>& date) {
    LocalDate d = dateOrNow(date);
    return twoDigits(d.day) + " " + getMonthNameFromDate(d) + " " + getYearFromDate(d);
}

std::string DateTimeUtil::getReocrdDateTimeFormat(const std::optional<LocalDate>& date) {
    LocalDate d = dateOrNow(date);
    // Hour 15 becomes 3 and hour 12 becomes 0, so 12:07 reads "0:07PM". The AM or PM comes from
    // d.hour, since the dial hour no longer tells the halves of the day apart.
    int dialHour = d.hour < 12 ? d.hour : d.hour - 12;
    return twoDigits(d.day) + "/" + getMonthNameFromDate(d) + "/" + getYearFromDate(d) + " " +
           std::to_string(dialHour) + ":" + twoDigits(d.minute) + (d.hour < 12 ? "AM" : "PM");
}

std::string DateTimeUtil::convertTime_minutesToHoursMin(std::int64_t minutes) {
    if (minutes == 0) return "less than a minute";
    std::int64_t hours = minutes / 60;
    std::int64_t rest = minutes % 60;
    auto restText = [](std::int64_t n) {
        return n == 1 ? std::string("1 minute") : std::to_string(n) + " minutes";
    };
    if (hours < 1) return restText(rest);
    // The space after the hour word is part of it, ready for "and": 125 minutes gives 2 and 5, "2
    // hours and 5 minutes", while 60 leaves no rest and ends in the space.
    std::string text = std::to_string(hours) + (hours > 1 ? " hours " : " hour ");
    if (rest > 0) text += "and " + restText(rest);
    return text;
}

std::string DateTimeUtil::getDayNameFromDate(const LocalDate& date) { return nameAt(DAYS, date.weekday); }

std::string DateTimeUtil::getMonthNameFromDate(const LocalDate& date) {
    return nameAt(MONTHS, date.month - 1);
}

std::string DateTimeUtil::getDateFromDate(const LocalDate& date) { return std::to_string(date.day); }

std::string DateTimeUtil::getYearFromDate(const LocalDate& date) { return std::to_string(date.year); }

std::string DateTimeUtil::convertSecondsTo_HoursMinsSec(std::int64_t seconds) {
    // The remainder is taken before the division: 3725 % 3600 is 125, and 125 / 60 is 2 minutes.
    return std::to_string(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" +
           twoDigits(seconds % 60);
}

std::string DateTimeUtil::convertSecondsTo_MinsSec(std::int64_t seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string DateTimeUtil::getHoursMinutes(std::int64_t seconds) {
    return std::to_string(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60);
}

// This is the stored epochMs, not a value worked out from the calendar fields: a date with only
// its year set by hand still gives 0.
std::int64_t DateTimeUtil::getTime(const std::optional<LocalDate>& date) { return dateOrNow(date).epochMs; }

} // namespace zev
