// The solver's four function families and their inequality rules f(x) ? k as plain functions: the
// curve's value, where the curve crosses the line y = k, which crossings bound the solution set and
// the pieces of the x-axis that solve it, all in closed form.
#pragma once

#include <vector>

namespace qzMathSolvIne {

// The family number is the family list's index plus 1.
enum class Family { Quadratic = 1, Power = 2, Reciprocal = 3, Logarithm = 4 };

// The relation list's index: 0 f(x) >= k, 1 f(x) > k, 2 f(x) <= k, 3 f(x) < k.
enum class Relation { GreaterEqual = 0, Greater = 1, LessEqual = 2, Less = 3 };
bool isGreater(Relation r);
// An inclusive relation (>=, <=) includes its ends: filled end markers.
bool isInclusive(Relation r);

// a, b and c of the quadratic; the other families read a alone.
struct Coefficients {
    double a{0};
    double b{0};
    double c{0};
};

// y = a*x*x + b*x + c, a^x, a/x or ln x / ln a.
double familyValue(Family family, const Coefficients& k, double x);

// A crossing of curve and line in chart units (its y is k) and whether it ends the solution set.
struct Crossing {
    double x{0};
    bool bounds{true};
};

// A piece of the solution along the x-axis, between two chart x values or an edge of the chart.
struct Piece {
    enum class Kind { WholeAxis, EdgeTo, ToEdge, Between };
    Kind kind{Kind::WholeAxis};
    double from{0}; // ToEdge and Between
    double to{0};   // EdgeTo and Between
    bool operator==(const Piece&) const = default;
};

struct Solution {
    std::vector<Crossing> crossings; // in ascending x
    std::vector<Piece> pieces;
    bool openOrigin{false}; // an open end marker at the origin (a/x always, the log's between)
};

// The family's rule. The values are the fields' stored numbers (one decimal each), so the
// quadratic's discriminant is taken on whole tenths and is exact.
Solution solve(Family family, const Coefficients& coefficients, double k, Relation relation);

} // namespace qzMathSolvIne
