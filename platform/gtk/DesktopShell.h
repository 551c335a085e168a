// The desktop shell: one GtkApplication instance (a second launch with a URL hands it to the first as
// an invocation), a window showing the 1024 x 768 design area at full height and centred with the
// widened strips beside it, input mapped to the stage, frame ticks from the real clock, and web views
// laid over the stage. It is a module of its own (kDesktopModule) that the program loads when it
// opens a window; this header is all the program sees of it.
#pragma once

#include "platform/common/ShellContext.h"

#include <filesystem>
#include <string>

namespace gtkshell {

struct DesktopOptions {
    std::filesystem::path applicationFolder;
    std::string invocation; // a URL given on the command line
};

int runDesktop(const DesktopOptions& options, const shell::ProgramStart& start, int argc, char** argv);

// The module's file beside the executable, and its entry: runDesktop.
inline constexpr const char* kDesktopModule = "kestrova-desktop.so";
inline constexpr const char* kRunDesktopEntry = "kestrova_run_desktop";
using RunDesktopEntry = int (*)(const DesktopOptions&, const shell::ProgramStart&, int, char**);

} // namespace gtkshell
