// What the statistics views and menus ask of the scene that holds them (G's current scene): the
// calculation, the table, the data view, and the menus' options for the chart that shows. The
// tool's scene implements it; tests give a fake scene.
#pragma once

#include "maths/dispersion/model/MenuOptions.h"

#include <memory>
#include <vector>

namespace dispersion {

class DataDiagram;
class Stat;

class StatisticsHost {
public:
    virtual ~StatisticsHost() = default;
    // Sorts the values ascending in place and gives their statistics.
    virtual StatRow calc(std::vector<double>& values) = 0;
    virtual std::shared_ptr<Stat> stat() const = 0;
    virtual std::shared_ptr<DataDiagram> dataDiagram() const = 0;
    // The box and dot menu's options, for the box or the dot chart, whichever shows.
    virtual void menu2Changed(const ChartOptions& options) = 0;
    // The stem menu's options, for the stem chart when it shows.
    virtual void menu4Changed(const StemOptions& options) = 0;
};

// G's current scene as a host, or none (a debug line) when there is no scene or it is not one.
StatisticsHost* currentHost();

} // namespace dispersion
