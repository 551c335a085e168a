/*
 * Logs one debug line when the program starts; the context is not used.
 */
#include "shelf/ShelfProgram.h"

#include "runtime/core/Debug.h"

namespace shelf {

void startProgram(shell::ShellContext& context) { rt::debug("shelf: starting"); }

} // namespace shelf
