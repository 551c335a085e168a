// The easing curves; the formulas follow the usual Penner definitions.
#include "runtime/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt::easing {

namespace {
// Computes eased progress with stateless functions, in families of three. Within a family the in
// curve is the out curve turned round, in(t) = 1 - out(1 - t), and the inOut curve joins two
// half-size pieces that meet at 0.5. Exponential and elastic curves test for the ends because
// their formulas narrowly miss some of them. Back and elastic curves leave the range 0..1 on the
// way.
constexpr double backOvershoot = 1.70158;
constexpr double pi = std::numbers::pi;

// The quarter-period shift makes the wave -1 at u = 0, so elasticOut would approach 1 * -1 + 1 = 0
// at its start without a jump.
double elasticWave(double u, double period) { return std::sin((u - period / 4) * 2 * pi / period); }
} // namespace

double linear(double t) { return t; }

double quadIn(double t) { return t * t; }
double quadOut(double t) { return t * (2 - t); }
double quadInOut(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }

double cubicIn(double t) { return t * t * t; }
double cubicOut(double t) { return std::pow(t - 1, 3) + 1; }
double cubicInOut(double t) { return t < 0.5 ? 4 * t * t * t : 1 + 4 * std::pow(t - 1, 3); }

double quartIn(double t) { return std::pow(t, 4); }
double quartOut(double t) { return 1 - std::pow(t - 1, 4); }
double quartInOut(double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(t - 1, 4); }

double quintIn(double t) { return std::pow(t, 5); }
double quintOut(double t) { return 1 + std::pow(t - 1, 5); }
double quintInOut(double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 + 16 * std::pow(t - 1, 5); }

double sineIn(double t) { return 1 - std::cos(t * pi / 2); }
double sineOut(double t) { return std::sin(t * pi / 2); }
double sineInOut(double t) { return (1 - std::cos(pi * t)) / 2; }

// Without the test the curve would start at 2^-10, about 0.001, instead of 0.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, 10 - 20 * t)) / 2;
}

// The max keeps a t slightly past 1 from giving the root a negative number, and so a NaN.
double circIn(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
double circOut(double t) { return std::sqrt(std::max(0.0, 1 - (t - 1) * (t - 1))); }
double circInOut(double t) {
    return t < 0.5 ? (1 - std::sqrt(std::max(0.0, 1 - 4 * t * t))) / 2
                   : (std::sqrt(std::max(0.0, 1 - std::pow(2 - 2 * t, 2))) + 1) / 2;
}

// Runs backwards at first: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
double backIn(double t) { return t * t * ((backOvershoot + 1) * t - backOvershoot); }
double backOut(double t) {
    double u = t - 1;
    return u * u * ((backOvershoot + 1) * u + backOvershoot) + 1;
}
double backInOut(double t) {
    // Each half is scaled by 0.5, so the larger factor is needed to keep the overshoot at about 10
    // %.
    constexpr double s = backOvershoot * 1.525;
    double u = 2 * t;
    if (u < 1) return u * u * ((s + 1) * u - s) / 2;
    u -= 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

double elasticIn(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -std::pow(2, 10 * (t - 1)) * elasticWave(t - 1, 0.3);
}
double elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2, -10 * t) * elasticWave(t, 0.3) + 1;
}
double elasticInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Maps progress to -1..1; the two branches meet at u = 0, where both formulas give 0.5.
    double u = 2 * t - 1;
    if (u < 0) return -0.5 * std::pow(2, 10 * u) * elasticWave(u, 0.45);
    return 0.5 * std::pow(2, -10 * u) * elasticWave(u, 0.45) + 1;
}

double bounceOut(double t) {
    // Four parabolas that meet at height 1, each later one shallower and shifted to its own low
    // point. At 0.5 the second applies: t becomes -0.04545 and the result is 0.015625 + 0.75 =
    // 0.765625.
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }
double bounceInOut(double t) {
    return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
}

} // namespace rt::easing
