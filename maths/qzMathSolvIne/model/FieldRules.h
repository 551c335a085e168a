// The solver's number fields as plain functions: the one-decimal store rule, the range, the arrow
// steps and what a commit makes of a typed number.
#pragma once

#include <optional>

namespace qzMathSolvIne {

// A field's range, arrow step and the value it refuses (the a of a/x refuses 0, a log base 1).
struct FieldRange {
    double min{-10};
    double max{10};
    double step{0.5};
    std::optional<double> invalid;
};

// The form in which a number is stored: above 0 moved up by 0.01, below 0 down by 0.01, then cut
// toward zero to one decimal (2.55 -> 2.5, 2.59 -> 2.6, 9.99 -> 10).
double storedForm(double x);
double clampTo(const FieldRange& range, double x);

// The arrow keys. With step 0.5 the next multiple of 0.5 above (below); with another step one step
// on. The result is stored, held in the range, and only then, on the refused value, moved one more
// step (log base 0.95 Up gives 1.1, never 1). Not-a-number stays not-a-number.
double stepUp(const FieldRange& range, double x);
double stepDown(const FieldRange& range, double x);

// A commit of a typed number: refused when its stored form is the refused value (0.05 for a/x,
// 0.99 and 1.05 for a log base), else held in the range and stored (-100 -> -10, 0.05 -> 0.1).
struct Commit {
    bool refused{false};
    double value{0};
};
Commit commitTyped(const FieldRange& range, double typed);

} // namespace qzMathSolvIne
