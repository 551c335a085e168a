// The seven bodies in index order: names of their screen parts and their values.
#pragma once

#include <array>

namespace qzPhysicsSimE10302 {

struct Body {
    const char* picker;    // the picker clip; also the stem of the highlight and display clips
    double escapeVelocity; // km/s
    double mass;           // 10^24 kg
    double radius;         // 10^3 km
};

constexpr int BODY_COUNT = 7;
constexpr int EARTH = 3;
constexpr int JUPITER = 5;

constexpr std::array<Body, BODY_COUNT> BODIES{{
    {"mercury", 4.3, 0.33, 2.44},
    {"venus", 10.36, 4.87, 6.05},
    {"moon", 2.37, 0.0735, 1.74},
    {"earth", 11.19, 5.98, 6.37},
    {"mars", 5.03, 0.642, 3.39},
    {"jupiter", 59.5, 1900, 69.9},
    {"saturn", 35.5, 568, 58.2},
}};

} // namespace qzPhysicsSimE10302
