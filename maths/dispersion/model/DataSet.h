// The data snapshot the data view hands to the charts, the charts' options and the options step
// every box and dot chart runs first.
#pragma once

#include "maths/dispersion/model/Statistics.h"

#include <string>
#include <vector>

namespace dispersion {

// Parallel lists of 0 to 3 sets: "A", "B" or "C", the values ascending, their statistics.
struct DataSet {
    std::vector<std::string> names;
    std::vector<std::vector<double>> dataList;
    std::vector<StatRow> statList;
};

enum class Manipulation { None = -1, Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };

struct ChartOptions {
    double min = -1; // below 0: the automatic scale
    double max = 0;
    double interval = 0;
    std::string title;
    bool showGrid = false;
    bool vertical = false;
    bool showStat = false;
    int maniType = -1;
    int maniValue = 0;
};

// The sets a chart shows: the snapshot's, or each value manipulated, recomputed and named with "'".
DataSet workingSets(const DataSet& data, const ChartOptions& options);

// The options with the automatic scale filled in when min is below 0, or when the manual scale has
// no length (an interval of 0, a maximum not above the minimum) or more than kMaxTicks positions:
// the smallest minimum and the largest maximum widened to tens (10 more when they meet), and a
// tenth of that as the interval. No set: 0, 10, 1.
ChartOptions scaledOptions(const DataSet& working, ChartOptions options);

// Whether subtracting the value leaves every set's minimum at 0 or more.
bool checkSub(const DataSet& data, double value);
// Whether every value of the first set divides by the value into a whole number (the stem chart
// shows only the first set). A value of 0 divides nothing.
bool checkDivide(const DataSet& data, double value);

} // namespace dispersion
