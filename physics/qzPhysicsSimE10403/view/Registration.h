// The module's classes in a name space under one edition's names: the document, the scene and the
// two-decimal slider. The bundle's entry point and the tests use it.
#pragma once

#include "runtime/assets/NameSpace.h"

#include <string>
#include <string_view>

namespace qzPhysicsSimE10403 {

// The edition's package: "qzPhysicsSimE10403", with "_ce" in the Chinese edition.
std::string packageOf(bool chinese);
void registerClasses(rt::NameSpace& ns, bool chinese);

} // namespace qzPhysicsSimE10403
