// Finds symbols that reach themselves through the instances they place, which would build copies
// of themselves without end. Names resolve as creation resolves them: symbols already in the name
// space first, then the library's own, by name and then by linked class.
#pragma once

#include "runtime/assets/LibraryData.h"
#include "runtime/core/Result.h"

#include <string>

namespace rt {

class NameSpaceCore;

// An error "file:line: symbol "A" places itself (A -> B -> A)" for the first cycle found.
Result<void> checkSymbolCycles(const ParsedLibrary& library, const NameSpaceCore& names,
                               const std::string& file);

} // namespace rt
