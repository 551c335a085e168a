// The framework's arithmetic and number texts as plain functions: no display, no state.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace AppLib::HelperMath {

// A whole number between the bounds, both included, from a uniform r in [0, 1): r scaled to the
// bounds and rounded halves upward, so each bound comes half as often as each number between.
int random(int lower, int upper, double r);

// The number text with exactly n decimals, cut, never rounded: the part before the last "." ("0"
// when empty), ".", the first n characters after it, filled with "0" (the point also when n is 0).
std::string formatNumber(const std::string& text, int n);

// The value cut toward zero to n decimals (rounded halves away from zero first with nearest). The
// magnitude times 10^n is nudged up by a relative 1e-12 before either, so that 0.29 with 2 stays
// 0.29 where the product is 28.999999999999996. Not a finite number gives 0; zero has no sign.
double formatNumber2(double value, int n, bool nearest = false);

// The direction from (x1, y1) to (x2, y2): degrees in [0, 360), or the plain arc tangent in radians.
double angle(double x1, double y1, double x2, double y2, bool radians = false);

// The address with a cache-defeating suffix: "?" or "&", then the decimal text of r.
std::string improveRequestUrl(const std::string& address, double r);

// The dashes of a dashed line of that length, as distances from its start: dash, gap, dash, ...,
// the last cut at the end; a zero-length dash at the end when the length is a whole number of
// periods. A gap of 0 or less gives one dash over the whole length (it would never advance).
std::vector<std::pair<double, double>> dashes(double length, double dash, double gap);

// Reorders in place, every order equally likely (Fisher-Yates).
template <class T, class Engine> void shuffle(std::vector<T>& list, Engine& engine) {
    for (std::size_t i = list.size(); i > 1; --i) {
        std::uniform_int_distribution<std::size_t> pick(0, i - 1);
        std::swap(list[i - 1], list[pick(engine)]);
    }
}

// Each value once, in the order first met; the list is left as it was.
template <class T> std::vector<T> unique(const std::vector<T>& list) {
    std::vector<T> out;
    for (const T& v : list) {
        bool seen = false;
        for (const T& kept : out)
            if (kept == v) {
                seen = true;
                break;
            }
        if (!seen) out.push_back(v);
    }
    return out;
}

} // namespace AppLib::HelperMath
