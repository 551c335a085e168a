// The solver's family rules; see Families.h.
#include "maths/qzMathSolvIne/model/Families.h"

#include <cmath>
#include <utility>

namespace qzMathSolvIne {

namespace {

using Kind = Piece::Kind;

// An end that the kind does not use is left at 0, and pieceSpan does not read it.
Piece whole() { return {Kind::WholeAxis, 0, 0}; }
Piece edgeTo(double x) { return {Kind::EdgeTo, 0, x}; }
Piece toEdge(double x) { return {Kind::ToEdge, x, 0}; }
Piece between(double l, double r) { return {Kind::Between, l, r}; }

// A stored value in whole tenths.
long long tenths(double v) { return std::llround(v * 10); }

// A constant c against k: the whole axis or nothing.
Solution constant(double c, double k, Relation relation) {
    const bool solves = isGreater(relation) ? (c > k || (c == k && isInclusive(relation)))
                                            : (c < k || (c == k && isInclusive(relation)));
    return solves ? Solution{{}, {whole()}, false} : Solution{};
}

Solution quadratic(const Coefficients& co, double k, Relation relation) {
    const long long a = tenths(co.a), b = tenths(co.b), ck = tenths(co.c) - tenths(k);
    if (a == 0 && b == 0) return constant(co.c, k, relation);
    if (a == 0) {
        // The factor ten cancels in the division. For 2x + 1 > 5, b is 20 and ck is 10 - 50 = -40,
        // so x is 2 and, as b is positive, the piece runs from 2 to the right edge.
        const double x = static_cast<double>(-ck) / static_cast<double>(b);
        const bool left = (b > 0) != isGreater(relation);
        return {{{x, true}}, {left ? edgeTo(x) : toEdge(x)}, false};
    }
    // Everything in tenths: D = b^2 - 4a(c - k) and x = (-b +- sqrt D) / 2a keep their form.
    const long long d = b * b - 4 * a * ck;
    const bool outside = (a > 0) == isGreater(relation); // the solution lies outside the crossings
    // Without a crossing the parabola stays on one side of k, so either every x solves or none
    // does.
    if (d < 0) return outside ? Solution{{}, {whole()}, false} : Solution{};
    const double twoA = 2.0 * static_cast<double>(a);
    if (d == 0) {
        const double x = static_cast<double>(-b) / twoA;
        if (outside) return {{{x, true}}, {edgeTo(x), toEdge(x)}, false};
        // The touching point is the only candidate here: it solves an inclusive relation and fails
        // a strict one, hence the flag.
        return {{{x, isInclusive(relation)}}, {}, false};
    }
    const double root = std::sqrt(static_cast<double>(d));
    double x1 = (static_cast<double>(-b) - root) / twoA;
    double x2 = (static_cast<double>(-b) + root) / twoA;
    // A negative a makes twoA negative and reverses the roots, while the pieces need them
    // ascending. For -x^2 + 4 > 0 they come out as 2 and -2, and the swap gives the piece from -2
    // to 2.
    if (x1 > x2) std::swap(x1, x2);
    Solution s{{{x1, true}, {x2, true}}, {}, false};
    if (outside)
        s.pieces = {edgeTo(x1), toEdge(x2)};
    else
        s.pieces = {between(x1, x2)};
    return s;
}

Solution power(double a, double k, Relation relation) {
    // A base of 1 is constant, and its logarithm 0 would be a divisor below.
    if (a == 1) return constant(1, k, relation);
    // Powers of a positive base stay above 0, so such a k is never reached and has no logarithm to
    // take.
    if (k <= 0) return isGreater(relation) ? Solution{{}, {whole()}, false} : Solution{};
    const double x = std::log(k) / std::log(a);
    // A base below 1 falls, which flips the side. 2^x > 8 crosses at 3 and keeps the right.
    const bool left = (a < 1) == isGreater(relation);
    return {{{x, true}}, {left ? edgeTo(x) : toEdge(x)}, false};
}

Solution reciprocal(double a, double k, Relation relation) {
    // The curve does not cross 0 for a nonzero a, so the sign of a alone picks the half axis, and
    // a / k is not computed. The closing true marks a piece that ends at 0 because the function is
    // undefined there.
    if (k == 0) {
        const bool right = (a > 0) == isGreater(relation);
        return {{}, {right ? toEdge(0) : edgeTo(0)}, true};
    }
    const double x = a / k;
    Solution s{{{x, true}}, {}, true};
    // 2/x > 1 crosses at 2 and holds between 0 and 2; 2/x < 1 holds left of 0 and right of 2.
    if ((k > 0) == isGreater(relation))
        s.pieces = {x > 0 ? between(0, x) : between(x, 0)};
    else
        s.pieces =
            x > 0 ? std::vector<Piece>{edgeTo(0), toEdge(x)} : std::vector<Piece>{edgeTo(x), toEdge(0)};
    return s;
}

Solution logarithm(double a, double k, Relation relation) {
    const double x = std::pow(a, k);
    // The left piece stops at 0, where the logarithm's domain ends. With base 2 and k 3 the
    // crossing is 8: less gives 0 to 8, greater gives 8 to the edge.
    if ((a < 1) == isGreater(relation)) return {{{x, true}}, {between(0, x)}, true};
    return {{{x, true}}, {toEdge(x)}, false};
}

} // namespace

bool isGreater(Relation r) { return r == Relation::GreaterEqual || r == Relation::Greater; }
bool isInclusive(Relation r) { return r == Relation::GreaterEqual || r == Relation::LessEqual; }

double familyValue(Family family, const Coefficients& k, double x) {
    switch (family) {
    case Family::Quadratic:
        return k.a * x * x + k.b * x + k.c;
    case Family::Power:
        return std::pow(k.a, x);
    case Family::Reciprocal:
        return k.a / x;
    case Family::Logarithm:
        // Negative x gives NaN here, which curvePaths skips.
        return std::log(x) / std::log(k.a);
    }
    return NAN;
}

Solution solve(Family family, const Coefficients& coefficients, double k, Relation relation) {
    switch (family) {
    case Family::Quadratic:
        return quadratic(coefficients, k, relation);
    case Family::Power:
        return power(coefficients.a, k, relation);
    case Family::Reciprocal:
        return reciprocal(coefficients.a, k, relation);
    case Family::Logarithm:
        return logarithm(coefficients.a, k, relation);
    }
    return {};
}

} // namespace qzMathSolvIne
