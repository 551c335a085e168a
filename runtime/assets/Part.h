// Looks up a named part of a clip, typed; a missing or mistyped part gives null and a debug line.
#pragma once

#include "runtime/core/Debug.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <memory>
#include <string>

namespace rt {

template <class T = DisplayObject>
std::shared_ptr<T> part(const DisplayObjectContainer& owner, const std::string& name) {
    auto child = owner.getChildByName(name);
    auto typed = std::dynamic_pointer_cast<T>(child);
    if (!child)
        rt::debug("part " + rt::quoted(name) + " missing in " + owner.className() + " " + owner.name());
    else if (!typed)
        rt::debug("part " + rt::quoted(name) + " of " + owner.className() + " " + owner.name() + " is a " +
                  child->className());
    return typed;
}

} // namespace rt
