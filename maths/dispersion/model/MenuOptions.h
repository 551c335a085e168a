// What the statistics menus make of their controls, as plain records: the random-data request,
// the box and dot options, the stem options, the operation chosen and the checks of its value.
#pragma once

#include "maths/dispersion/model/DataSet.h"

#include <array>
#include <optional>
#include <string>

namespace dispersion {

// The random-data menu's fields: count 5 to 100, lowest and highest 0 to 500.
struct GenRequest {
    int sets = 3;
    int count = 20;
    int low = 1;
    int high = 100;
};
// The request for the list's index (0 to 2: 1 to 3 sets) and the three fields' texts, each held in
// its range; none when a field is empty.
std::optional<GenRequest> genRequest(int listIndex, const std::string& count, const std::string& low,
                                     const std::string& high);

// The operation group: index 0 add, 1 subtract, 2 multiply, 3 divide.
struct ManiChoice {
    int maniType = -1;
    int maniValue = 0;
};
// The first ticked box whose value text is not empty; none ticked with a value: -1 and 0.
ManiChoice maniChoice(const std::array<bool, 4>& ticked, const std::array<std::string, 4>& values);

struct BoxDotControls {
    bool intervals = false, title = false, grid = false, vertical = false, stat = false, mani = false;
    double min = 0, max = 110, interval = 10;
    std::string titleText;
    ManiChoice choice;
};
// The automatic scale (-1, 0, 0) unless the intervals box is ticked, the title only when its box
// is, the operation only when the manipulation box is.
ChartOptions boxDotOptions(const BoxDotControls& controls);

struct StemOptions {
    int units = 10;
    bool showStat = false;
    int maniType = -1;
    int maniValue = 0;
};
// Units 10 unless the units box is ticked, then 10, 100 or 1000 by the list's index.
StemOptions stemOptions(bool unitsTicked, int listIndex, bool stat, bool mani, ManiChoice choice);

enum class Refusal { None, Zero, Negative, Decimal };
constexpr int kBoxDotMenu = 2;
constexpr int kStemMenu = 4;

// A committed non-empty value of 0.
bool isZeroValue(const std::string& value);
// The checks of the chosen operation's value against the snapshot: an empty value passes; a
// subtraction that takes some set's minimum below 0 is Negative; in the stem menu a division that
// leaves a fraction in the first set is Decimal. chosen is -1 when no box is ticked.
Refusal valueRefusal(int menuType, int chosen, const std::string& value, const DataSet& data);

} // namespace dispersion
