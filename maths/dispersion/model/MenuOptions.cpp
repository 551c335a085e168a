// The menus' records; see MenuOptions.h.
#include "maths/dispersion/model/MenuOptions.h"

#include "maths/dispersion/model/FieldRules.h"

namespace dispersion {

namespace {

// Turns the menus' raw control states into plain option records and checks an operation's value
// against the data. Number texts pass through digitsValue before they become ints, and an unticked
// box leaves the record's default in place. genRequest gets its ranges from heldNumber, while
// maniChoice takes its value without a clamp.
int heldNumber(const std::string& text, double lowest, double highest) {
    return static_cast<int>(digitsValue(clampedDigits(text, lowest, highest)));
}

} // namespace

std::optional<GenRequest> genRequest(int listIndex, const std::string& count, const std::string& low,
                                     const std::string& high) {
    if (count.empty() || low.empty() || high.empty()) return std::nullopt;
    GenRequest request;
    request.sets = listIndex + 1;
    request.count = heldNumber(count, 5, 100);
    request.low = heldNumber(low, 0, 500);
    request.high = heldNumber(high, 0, 500);
    return request;
}

ManiChoice maniChoice(const std::array<bool, 4>& ticked, const std::array<std::string, 4>& values) {
    // The lowest index wins, and a ticked box without a value is passed over: with boxes 0 and 2
    // ticked and only box 2 holding "5", the result is {2, 5}.
    for (std::size_t i = 0; i < ticked.size(); ++i)
        if (ticked[i] && !values[i].empty())
            return {static_cast<int>(i), static_cast<int>(digitsValue(values[i]))};
    return {};
}

ChartOptions boxDotOptions(const BoxDotControls& controls) {
    ChartOptions options;
    if (controls.intervals) {
        options.min = controls.min;
        options.max = controls.max;
        options.interval = controls.interval;
    }
    if (controls.title) options.title = controls.titleText;
    options.showGrid = controls.grid;
    options.vertical = controls.vertical;
    options.showStat = controls.stat;
    if (controls.mani) {
        options.maniType = controls.choice.maniType;
        options.maniValue = controls.choice.maniValue;
    }
    return options;
}

StemOptions stemOptions(bool unitsTicked, int listIndex, bool stat, bool mani, ManiChoice choice) {
    StemOptions options;
    // A negative index falls through to 10 like index 0, and an index above 2 gives 1000 like 2.
    if (unitsTicked) options.units = listIndex >= 2 ? 1000 : listIndex == 1 ? 100 : 10;
    options.showStat = stat;
    if (mani) {
        options.maniType = choice.maniType;
        options.maniValue = choice.maniValue;
    }
    return options;
}

// The emptiness test is needed because digitsValue reads an empty text as 0, which would then
// count as a typed zero.
bool isZeroValue(const std::string& value) { return !value.empty() && digitsValue(value) == 0; }

Refusal valueRefusal(int menuType, int chosen, const std::string& value, const DataSet& data) {
    if (chosen < 0 || value.empty()) return Refusal::None;
    const double number = digitsValue(value);
    if (chosen == static_cast<int>(Manipulation::Subtract))
        return checkSub(data, number) ? Refusal::None : Refusal::Negative;
    if (menuType == kStemMenu && chosen == static_cast<int>(Manipulation::Divide))
        return checkDivide(data, number) ? Refusal::None : Refusal::Decimal;
    // Refusal::Zero is not among the results here; isZeroValue is the test for that case.
    return Refusal::None;
}

} // namespace dispersion
