// The module's settings. One per document object, so that two documents of one edition (two
// catalogue entries of one bundle) never share a container or a cache.
#pragma once

#include "runtime/display/DisplayObjectContainer.h"

#include <memory>
#include <string>

namespace qzPhysicsSimE10401 {

struct Config {
    // Where windows show themselves when they are given no container: the document object.
    std::weak_ptr<rt::DisplayObjectContainer> ROOT_CONTAINER;
    double STAGE_WIDTH{0};
    double STAGE_HEIGHT{0};
    // Stands before every asset name the module creates: "qzPhysicsSimE10401_" or "qzPhysicsSimE10401_ce_".
    std::string prefixClass;
};

} // namespace qzPhysicsSimE10401
