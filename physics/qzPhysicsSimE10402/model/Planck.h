// The arithmetic of the black-body curve, free of any display: Planck's intensity on the module's
// plot scale, the 667 samples of one temperature's curve, and the temperature's readout.
#pragma once

#include "runtime/core/Point.h"

#include <string>
#include <vector>

namespace qzPhysicsSimE10402 {

// The graph's origin on the design area; x grows to the right and intensity upward from it.
constexpr double startDrawX = 359.05;
constexpr double startDrawY = 668.25;
// Samples n = FIRST_SAMPLE, FIRST_SAMPLE + SAMPLE_STEP, ... below SAMPLE_END; n is the wavelength in nm.
constexpr int FIRST_SAMPLE = 1, SAMPLE_STEP = 3, SAMPLE_END = 2000;
constexpr int SAMPLE_COUNT = (SAMPLE_END - FIRST_SAMPLE + SAMPLE_STEP - 1) / SAMPLE_STEP;
// Across: px per nm; up: px per unit of intensity.
constexpr double X_SCALE = 0.205, Y_SCALE = 0.35;
// The slider's range and step, and the temperature at start.
constexpr double T_MIN = 3000, T_MAX = 10000, T_STEP = 25, T_START = 6500;

// I(lambda, T) = 352 / lambda^5 / (e^(14400 / (lambda T)) - 1), lambda in micrometres, T in kelvin;
// 0 where the exponential overflows.
double indensity(double lambda, double T);

// The curve's points for temperature T, from the origin: (0.205 n, 0.35 I(n / 1000, T)) per sample.
std::vector<rt::Point> curvePoints(double T);

// "<b>" + T as a whole number + "</b>".
std::string readout(double T);

} // namespace qzPhysicsSimE10402
