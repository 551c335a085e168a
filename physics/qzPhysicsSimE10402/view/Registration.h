// The module's classes in a name space under one edition's names: the document and the vertical
// slider, whose range every slider of that edition shares. The bundle's entry point and the tests use it.
#pragma once

#include "runtime/assets/NameSpace.h"

#include <string>

namespace qzPhysicsSimE10402 {

// The edition's package: "qzPhysicsSimE10402", with "_ce" in the Chinese edition.
std::string packageOf(bool chinese);
void registerClasses(rt::NameSpace& ns, bool chinese);

} // namespace qzPhysicsSimE10402
