// Easing curves: each maps the linear progress 0..1 of a tween to the eased progress, 0 at 0 and 1 at 1.
#pragma once

namespace rt {

using Ease = double (*)(double);

namespace easing {

double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);
double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
double circIn(double t);
double circOut(double t);
double circInOut(double t);
// Overshoot 1.70158 (about 10 % past the ends).
double backIn(double t);
double backOut(double t);
double backInOut(double t);
// Amplitude 1, period 0.3 of the duration (0.45 for inOut).
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

// What a tween uses when it names no curve: quadratic ease-out.
inline constexpr Ease defaultEase = &quadOut;

} // namespace easing
} // namespace rt
