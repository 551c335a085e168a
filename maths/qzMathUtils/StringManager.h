// Time and number texts of the practice screens: plain functions, no display.
#pragma once

#include <string>
#include <string_view>

namespace qzMathUtils {

class StringManager {
public:
    // Hours, minutes and seconds of a count of seconds, each of at least two digits: 01:02:05.
    static std::string getCountFormatTime(int seconds);
    // Minutes and seconds, each of at least two digits: 02:05, 100:00.
    static std::string getCountFormatTime1(int seconds);
    // A count of minutes as hours (when there is one) and minutes: 1小时5分钟, 5分钟.
    static std::string getFormatTime1(int minutes);
    // Hours and minutes when not 0, then the seconds: 1小时5秒, 0秒.
    static std::string getFormatTime2(int seconds);
    // Minutes when not 0, then the seconds: 2分钟5秒.
    static std::string getFormatTime3(int seconds);
    // The number's decimal text with "0" put before it up to the length; a longer text stays.
    static std::string getFixLengthNumber(double number, int length);
    static std::string getSpacingWord(int count);
    // The text with every occurrence of the part taken out; an empty part takes nothing out.
    static std::string removeString(std::string_view text, std::string_view part);
    // Rounded to a whole number when its whole part has at least `digits` digits, else written with
    // digits minus that many decimals, ties away from zero: 12.345 gives 12.3, 0.012345 gives 0.012.
    static std::string getSignificantNumber(double value, int digits = 3);
};

} // namespace qzMathUtils
