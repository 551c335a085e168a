// Keeps the ALSA library, which SDL's audio may load, from printing its own diagnostics on standard
// error: a machine without a sound card gets the program's one debug line instead.
#pragma once

namespace rt {

void quietAlsaDiagnostics();

} // namespace rt
