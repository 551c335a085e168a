#include "runtime/modules/ContentContract.h"

namespace rt {

// Out of line so that the contract's type information lives once, in the runtime, and casts to
// it work on objects made by any module's code.
ContentDocument::~ContentDocument() = default;
ContentHost::~ContentHost() = default;

} // namespace rt
