// The module's classes in a name space under one edition's names: the document and its copy of the
// one-decimal slider. The bundle's entry point and the tests use it.
#pragma once

#include "physics/qzPhysicsSimE10302/model/Edition.h"
#include "runtime/assets/NameSpace.h"

namespace qzPhysicsSimE10302 {

// Also makes the name space the one that ClassManager creates from.
void registerClasses(rt::NameSpace& ns, Edition edition);

} // namespace qzPhysicsSimE10302
