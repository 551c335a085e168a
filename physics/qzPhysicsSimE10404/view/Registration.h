// The module's classes in a name space under one edition's names: the document, the three vehicle
// buttons and the two-decimal slider. The bundle's entry point and the tests use it.
#pragma once

#include "runtime/assets/NameSpace.h"

namespace qzPhysicsSimE10404 {

void registerClasses(rt::NameSpace& ns, bool chinese);

} // namespace qzPhysicsSimE10404
