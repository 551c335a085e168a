// The menus' lookup of a part of their clip: the part of that name and type, or an error naming it;
// and their check boxes, ticked on frame 2.
#pragma once

#include "maths/qzMath/control/CheckBox.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace dispersion {

template <class T>
std::shared_ptr<T> menuPart(const rt::DisplayObjectContainer& clip, const std::string& name) {
    auto part = clip.getChild<T>(name);
    if (!part) throw std::runtime_error("the menu has no part " + name);
    return part;
}

inline std::shared_ptr<qzMath::control::CheckBox> menuCheckBox(const rt::DisplayObjectContainer& clip,
                                                               const std::string& name) {
    return std::make_shared<qzMath::control::CheckBox>(menuPart<rt::MovieClip>(clip, name), 2);
}

} // namespace dispersion
