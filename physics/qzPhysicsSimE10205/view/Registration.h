// The module's classes in a name space under one edition's names: the document, the two law panels,
// the slider and the toggles. The bundle's entry point, the tests and the bench use it.
#pragma once

#include "physics/qzPhysicsSimE10205/model/Edition.h"
#include "runtime/assets/NameSpace.h"

namespace qzPhysicsSimE10205 {

// Also makes the name space the one that ClassManager creates from.
void registerClasses(rt::NameSpace& ns, Edition edition);

} // namespace qzPhysicsSimE10205
