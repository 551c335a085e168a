// The module's classes in a name space under one edition's names: the document, its select buttons
// and its two-decimal slider. The bundle's entry point and the tests use it.
#pragma once

#include "runtime/assets/NameSpace.h"

#include <string>

namespace qzPhysicsSimE10401 {

// package is "qzPhysicsSimE10401" or "qzPhysicsSimE10401_ce"; also makes the name space the one that
// ClassManager creates from.
void registerClasses(rt::NameSpace& ns, const std::string& package);

} // namespace qzPhysicsSimE10401
