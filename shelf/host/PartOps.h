// Small steps the host takes on its parts, each harmless when the art lacks the part.
#pragma once

#include "runtime/display/DisplayObject.h"

#include <memory>

namespace shelf {

inline void moveX(const std::shared_ptr<rt::DisplayObject>& part, double dx) {
    if (part) part->setX(part->x() + dx);
}

inline void show(const std::shared_ptr<rt::DisplayObject>& part, bool visible) {
    if (part) part->setVisible(visible);
}

} // namespace shelf
