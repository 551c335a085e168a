// kestrova: the textbook companion shelf. Runs in a desktop window, or headless from a script.
#include "app/CommandLine.h"
#include "platform/common/SharedModule.h"
#include "platform/gtk/DesktopShell.h"
#include "platform/headless/HeadlessShell.h"
#include "runtime/text/TextEngine.h"
#include "shelf/program/ShelfProgram.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

std::filesystem::path defaultApplicationFolder() { return KESTROVA_DEFAULT_APP_DIR; }

// Returns 2 when the script cannot be read or parsed, 1 when no temporary storage folder can be
// made, and otherwise what the shell's run returns. The script is parsed first, so a bad one
// leaves no storage folder behind.
int runHeadless(const app::CommandLine& c) {
    std::ifstream in(c.script);
    if (!in) {
        std::cerr << "kestrova: cannot read " << c.script << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto script = headless::parseScript(text.str());
    if (!script) {
        std::cerr << "kestrova: " << c.script.string() << ":" << script.error() << "\n";
        return 2;
    }
    headless::HeadlessOptions o;
    o.applicationFolder = c.applicationFolder;
    o.storageFolder = c.storageFolder;
    if (o.storageFolder.empty()) {
        // mkdtemp replaces the X's in place with the name of the folder it creates, so this has to
        // be a writable array and not a pointer to a literal.
        char pattern[] = "/tmp/kestrova-storage-XXXXXX";
        if (!mkdtemp(pattern)) return 1;
        o.storageFolder = pattern;
    }
    // Creates a folder named by --storage together with its missing parents; one that already
    // exists, like the folder from mkdtemp, is left as it is.
    std::filesystem::create_directories(o.storageFolder);
    o.platform = c.platform;
    o.screenWidth = c.screenWidth;
    o.screenHeight = c.screenHeight;
    headless::HeadlessShell shell(o, std::cout);
    return shell.run(shelf::startProgram, *script);
}

} // namespace

int main(int argc, char** argv) {
    auto c = app::parseCommandLine(argc, argv);
    if (!c) {
        std::cerr << "kestrova: " << c.error() << "\n" << app::usage();
        return 2;
    }
    // Help and version are answered before the text engine, the display check and the desktop
    // module, so they work on a machine without a display.
    if (c->help) {
        std::cout << app::usage();
        return 0;
    }
    if (c->version) {
        std::cout << "kestrova " << KESTROVA_VERSION << "\n";
        return 0;
    }
    // The font map reads the font configuration on a thread of its own from its creation on; made
    // now, that reading overlaps the loading of the shell instead of delaying the first text.
    rt::TextEngine::shared();
    if (c->applicationFolder.empty()) c->applicationFolder = defaultApplicationFolder();
    // A relative folder is resolved against the working directory at startup, so a later change of
    // directory cannot alter its meaning.
    c->applicationFolder = std::filesystem::absolute(c->applicationFolder);
    if (c->headless) return runHeadless(*c);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::cerr
            << "kestrova: no display to open a window on; use --headless --script FILE to run without one\n";
        return 1;
    }
    // The desktop entry is looked up by name at run time, so a failed lookup becomes a message and
    // exit code 1. The cast below is not checked by the compiler: RunDesktopEntry has to match the
    // entry's real signature.
    auto runDesktop = shell::moduleEntry(gtkshell::kDesktopModule, gtkshell::kRunDesktopEntry);
    if (!runDesktop) {
        std::cerr << "kestrova: " << runDesktop.error() << "\n";
        return 1;
    }
    gtkshell::DesktopOptions o;
    o.applicationFolder = c->applicationFolder;
    o.invocation = c->invocation;
    return reinterpret_cast<gtkshell::RunDesktopEntry>(*runDesktop)(o, shelf::startProgram, argc, argv);
}
