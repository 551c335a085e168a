// The twelve track runners: the fixed values each passes to the runner's construction. The Sun, the
// epicycle centres of Mercury and Venus and the planets on the epicycles of Mars, Jupiter and Saturn
// turn once in 3.75 year units, 625 ticks of the screen's 30 ms clock.
#pragma once

#include "physics/qzPhysicsSimE10203/model/Orbit.h"

#include <array>
#include <string_view>

namespace qzPhysicsSimE10203 {

struct RunnerSpec {
    std::string_view cls; // the class, as the art links it and the tree shows it
    RunType runType;
    TimeType timeType;
    double timePerRound; // in the unit of timeType
    // A deferent runner adds its own rate to its self runner's; a self runner ignores it.
    bool fixChange;
    std::string_view debugLine; // written once when the runner is built; empty for none
};

inline constexpr std::array<RunnerSpec, 12> RUNNERS{{
    {"SunRun", RunType::Self, TimeType::Year, 3.75, true, "sun"},
    {"MoonRun", RunType::Self, TimeType::Day, 102.4875, true, ""},
    {"MercuryRun", RunType::Deferent, TimeType::Year, 3.75, true, "Mer"},
    {"MercurySelfRun", RunType::Self, TimeType::Day, 132, true, ""},
    {"VenusRun", RunType::Deferent, TimeType::Year, 3.75, true, "Ven"},
    {"VenusSelfRun", RunType::Self, TimeType::Day, 225, true, ""},
    {"MarsRun", RunType::Deferent, TimeType::Year, 45.12, false, "mars"},
    {"MarsSelfRun", RunType::Self, TimeType::Year, 3.75, true, "MarsSelfRun"},
    {"JupiterRun", RunType::Deferent, TimeType::Year, 47.44, false, "jupiter"},
    {"JupiterSelfRun", RunType::Self, TimeType::Year, 3.75, true, "jupSelf"},
    {"SaturnRun", RunType::Deferent, TimeType::Year, 117.84, false, "saturn"},
    {"SaturnSelfRun", RunType::Self, TimeType::Year, 3.75, true, "satSelf"},
}};

} // namespace qzPhysicsSimE10203
