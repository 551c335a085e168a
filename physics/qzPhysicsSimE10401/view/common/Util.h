// Creating a symbol by asset name at its first frame, and emptying a container.
#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

namespace qzPhysicsSimE10401::Util {

// The symbol registered under name, stopped at frame 1; null (and a debug line) when there is none.
std::shared_ptr<rt::MovieClip> createUI(const std::string& name);
// Removes the children from the front until none is left; null does nothing.
void clearContainer(rt::DisplayObjectContainer* container);

} // namespace qzPhysicsSimE10401::Util
