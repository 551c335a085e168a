// Registers the module's classes in a name space under the edition's names: the document, the
// content view, the arrow and the colour block.
#pragma once

#include "physics/qzPhysicsSimE40203/model/Edition.h"

namespace rt {
class NameSpace;
}

namespace qzPhysicsSimE40203 {

void registerClasses(rt::NameSpace& names, Edition edition);

} // namespace qzPhysicsSimE40203
