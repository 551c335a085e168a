// The wave-front arithmetic; see Waves.h.
#include "physics/qzPhysicsSimE10403/model/Waves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qzPhysicsSimE10403 {

// Both signs of p shorten the spacing ahead equally; only drift and street take a direction,
// opposite to p. With p = 0.5 the percentage is 0.7, the spacing falls from 120 to 84, the drift
// is -(36 / 8) = -4.5 and the street speed -6.25.
SpeedSetting speedSetting(double p) {
    const double percent = p >= 0 ? 1 - 0.6 * p : 1 + 0.6 * p;
    const double ahead = percent * NORMAL_D;
    double drift = std::fabs(NORMAL_D - ahead) / TRIGGER_FRAME;
    if (p > 0) drift = -drift;
    return {percent, drift, -p * MAX_STREET_SPEED};
}

std::optional<StripPlacement> placeStrips(double streetSpeed, double x1, double width) {
    const double span = width - STRIP_OVERLAP;
    if (streetSpeed > 0) {
        // street1 has run out on the right, so it jumps one span left and street2 takes its old
        // place; the picture does not change.
        if (x1 >= MAX_X) return StripPlacement{x1 - span, x1};
        if (x1 < 0) return StripPlacement{x1, x1 + span};
        return StripPlacement{x1, x1 - span};
    }
    if (streetSpeed < 0) {
        // The mirror case: once street1's right edge comes in to MAX_X it jumps one span right,
        // and street2 stands at x1 to its left.
        if (x1 + width <= MAX_X) return StripPlacement{x1 + span, x1};
        if (x1 > 0) return StripPlacement{x1, x1 - span};
        return StripPlacement{x1, x1 + span};
    }
    return std::nullopt;
}

// Counting restarts at 1, not 0, so fronts are 8 ticks apart: counts 1 to 7 pass silently and 8
// emits.
Emission emissionStep(int count) {
    if (count % TRIGGER_FRAME == 0) return {true, 1};
    return {false, count + 1};
}

bool hasLeft(double centreX, double radius, double originX) {
    if (centreX < originX) return centreX + radius > MAX_X;
    return centreX - radius < 0;
}

std::vector<Arc> arcsInWindow(rt::Point centre, double radius, double margin) {
    constexpr double TURN = 2 * std::numbers::pi;
    const double left = -margin, right = MAX_X + margin, top = -margin, bottom = SCENE_H + margin;
    auto inside = [&](double angle) {
        const double x = centre.x + radius * std::cos(angle), y = centre.y + radius * std::sin(angle);
        return x >= left && x <= right && y >= top && y <= bottom;
    };
    // The angles where the ring meets the window's four edge lines split it into pieces that are
    // each wholly inside or wholly outside; a piece's middle tells which.
    std::vector<double> cuts{0, TURN};
    // Brings negative angles into the turn, so that sorting puts the cuts in order around the
    // ring.
    auto cut = [&](double angle) { cuts.push_back(angle < 0 ? angle + TURN : angle); };
    for (double x : {left, right})
        if (std::abs(x - centre.x) < radius) {
            const double a = std::acos((x - centre.x) / radius);
            cut(a);
            cut(-a);
        }
    for (double y : {top, bottom})
        if (std::abs(y - centre.y) < radius) {
            const double a = std::asin((y - centre.y) / radius);
            cut(a);
            cut(std::numbers::pi - a);
        }
    std::sort(cuts.begin(), cuts.end());
    std::vector<Arc> arcs;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double from = cuts[i - 1], to = cuts[i];
        if (to <= from || !inside((from + to) / 2)) continue;
        // An edge line can cut the ring outside the window's side, leaving two inside pieces that
        // touch. Exact equality is enough, as both ends are the same entry of cuts.
        if (!arcs.empty() && arcs.back().to == from)
            arcs.back().to = to;
        else
            arcs.push_back({from, to});
    }
    // An arc through angle 0 comes out in two halves, one at each end of the turn.
    if (arcs.size() > 1 && arcs.front().from == 0 && arcs.back().to == TURN) {
        // The joined arc starts below zero: halves [0, 1] and [5, 2 pi] become about [-1.28, 1],
        // which keeps from < to.
        arcs.front().from = arcs.back().from - TURN;
        arcs.pop_back();
    }
    return arcs;
}

} // namespace qzPhysicsSimE10403
