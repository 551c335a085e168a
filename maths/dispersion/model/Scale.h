// The scale axis the box and dot charts draw: tick positions with their marks and labels, and where
// a value lies along the axis. Positions count from the axis start.
#pragma once

#include "maths/dispersion/model/DataSet.h"

#include <string>
#include <vector>

namespace dispersion {

// A scale carries at most this many tick positions; more is drawn on the automatic scale.
constexpr double kMaxTicks = 2000;

// The tick count N = int((max - min) * 10 / interval + 6); not-a-number for a scale without length.
double tickCount(double min, double max, double interval);
// Whether the scale has length and at most kMaxTicks positions.
bool usableScale(double min, double max, double interval);

struct ScaleTick {
    double position = 0;
    double mark = 0;   // 0 (position 0), 5 minor, 8 middle, 11 major
    std::string label; // the major positions' value; empty elsewhere
};

struct ScaleAxis {
    double length = 0;
    int count = 0;        // N
    double unit = 0;      // the distance of two tick positions
    double zero = 0;      // the scale minimum's position, 4 units from the start
    double unitValue = 0; // the value of one tick step
    double min = 0;
    double lineFrom = 0, lineTo = 0;
    std::vector<ScaleTick> ticks;

    double at(double value) const { return zero + (value - min) / unitValue * unit; }
};

// The axis of length L for usable scaled options (scaledOptions gives them).
ScaleAxis scaleAxis(const ChartOptions& scaled, double length);

} // namespace dispersion
