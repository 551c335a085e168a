// The statistics table: one row of eleven numbers per set, its background shortened at the top
// for each set fewer than three so that its bottom edge stays.
#pragma once

#include "maths/dispersion/model/Statistics.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
} // namespace rt

namespace dispersion {

class Stat {
public:
    // Takes the clip's parts and starting geometry and hides it.
    explicit Stat(std::shared_ptr<rt::MovieClip> ui);
    // Rebuilds the rows; whether the table shows stays as it was.
    void setData(const std::vector<std::string>& names, const std::vector<StatRow>& statList);
    void setVisible(bool on);
    bool isVisble() const;
    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }

private:
    std::shared_ptr<rt::MovieClip> _ui;
    std::shared_ptr<rt::DisplayObject> _bg;
    std::shared_ptr<rt::DisplayObjectContainer> _container;
    double _originY = 0;
    double _height = 0;
};

} // namespace dispersion
