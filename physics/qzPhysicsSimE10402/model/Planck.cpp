// The black-body arithmetic; see Planck.h.
#include "physics/qzPhysicsSimE10402/model/Planck.h"

#include <cmath>

namespace qzPhysicsSimE10402 {

namespace {
// The second radiation constant in um K, and the plot's scale of intensity.
constexpr double C2 = 14400;
constexpr double PLOT_SCALE = 352;
} // namespace

double indensity(double lambda, double T) {
    const double e = std::exp(C2 / (lambda * T));
    if (std::isinf(e)) return 0;
    return PLOT_SCALE / std::pow(lambda, 5) / (e - 1);
}

std::vector<rt::Point> curvePoints(double T) {
    std::vector<rt::Point> points;
    points.reserve(SAMPLE_COUNT);
    for (int n = FIRST_SAMPLE; n < SAMPLE_END; n += SAMPLE_STEP)
        points.push_back({X_SCALE * n, Y_SCALE * indensity(n / 1000.0, T)});
    return points;
}

std::string readout(double T) { return "<b>" + std::to_string(std::lround(T)) + "</b>"; }

} // namespace qzPhysicsSimE10402
