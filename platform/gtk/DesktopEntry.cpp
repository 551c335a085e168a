// The desktop module's one exported symbol.
#include "platform/gtk/DesktopShell.h"

// Forwards to runDesktop under an unmangled name that a lookup by string can find; the assertion
// below stops the build if its signature departs from RunDesktopEntry.
extern "C" __attribute__((visibility("default"))) int kestrova_run_desktop(const gtkshell::DesktopOptions& o,
                                                                           const shell::ProgramStart& start,
                                                                           int argc, char** argv) {
    return gtkshell::runDesktop(o, start, argc, argv);
}

static_assert(std::is_same_v<decltype(&kestrova_run_desktop), gtkshell::RunDesktopEntry>);
