// Reads and writes the tweenable display properties by name.
#pragma once

#include "runtime/tween/TweenVars.h"

namespace rt {

class DisplayObject;

double getProp(const DisplayObject& target, Prop prop);
void setProp(DisplayObject& target, Prop prop, double value);

} // namespace rt
