// The program's own shared modules (the desktop shell, the web view), which live beside the
// executable and load only when they are first needed, so that a run that needs no window never
// maps the toolkit's libraries. A loaded module stays for the rest of the run: the toolkit keeps
// callbacks into its code.
#pragma once

#include "runtime/core/Result.h"

#include <string>

namespace shell {

// The address of `entry` in the module file `file` beside the executable, loading it first.
rt::Result<void*> moduleEntry(const std::string& file, const char* entry);

} // namespace shell
