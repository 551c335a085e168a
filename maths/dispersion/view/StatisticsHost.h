// What the statistics views ask of the scene that holds them (G's current scene): the calculation
// and the table. The tool's scene implements it; tests give a fake scene.
#pragma once

#include "maths/dispersion/model/Statistics.h"

#include <memory>
#include <vector>

namespace dispersion {

class Stat;

class StatisticsHost {
public:
    virtual ~StatisticsHost() = default;
    // Sorts the values ascending in place and gives their statistics.
    virtual StatRow calc(std::vector<double>& values) = 0;
    virtual std::shared_ptr<Stat> stat() const = 0;
};

// G's current scene as a host, or none (a debug line) when there is no scene or it is not one.
StatisticsHost* currentHost();

} // namespace dispersion
