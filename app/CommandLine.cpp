/*
 * Turns the argument vector into a CommandLine, or into a failed Result whose text says what was
 * wrong, and holds the help text that lists the options. The arguments are read in one pass from
 * left to right, so a repeated option overwrites its earlier value and the first malformed
 * argument ends the parse. The rule that ties two options together is checked after the pass,
 * which lets them come in either order.
 */
#include "app/CommandLine.h"

#include <cstdio>

namespace app {

const char* usage() {
    return "usage: kestrova [options] [URL]\n"
           "  --app DIR            the application folder (default: the built sample content)\n"
           "  --headless           run with no display and no sound device, on the virtual clock\n"
           "  --storage DIR        storage folder for --headless (the store, the expansion folder)\n"
           "  --script FILE        the script that drives a --headless run\n"
           "  --platform P         ios, android or desktop: the system information a --headless run reports\n"
           "  --screen WxH         the screen a --headless run reports (default 1920x1080)\n"
           "  --version            print the version\n"
           "  --help               print this text\n"
           "  URL                  a link of the application's scheme: handed to the running program\n";
}

rt::Result<CommandLine> parseCommandLine(int argc, char** argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves the loop's own index past it, so
        // the loop does not read it again as an option or a URL. The value may itself begin with a
        // dash.
        auto value = [&](const std::string& name) -> rt::Result<std::string> {
            if (i + 1 >= argc) return rt::fail(name + " needs a value");
            return std::string(argv[++i]);
        };
        if (a == "--help" || a == "-h")
            c.help = true;
        else if (a == "--version")
            c.version = true;
        else if (a == "--headless")
            c.headless = true;
        else if (a == "--app" || a == "--storage" || a == "--script" || a == "--platform" ||
                 a == "--screen") {
            auto v = value(a);
            if (!v) return rt::fail(v.error());
            if (a == "--app")
                c.applicationFolder = *v;
            else if (a == "--storage")
                c.storageFolder = *v;
            else if (a == "--script")
                c.script = *v;
            else if (a == "--platform") {
                if (*v != "ios" && *v != "android" && *v != "desktop")
                    return rt::fail("--platform must be ios, android or desktop");
                c.platform = *v;
            } else {
                int w = 0, h = 0;
                char extra = 0;
                // The trailing %c catches leftovers: 800x600 converts two items and passes,
                // 800x600p converts three and 800 only one, and both are refused.
                if (std::sscanf(v->c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w <= 0 || h <= 0 ||
                    w > 16384 || h > 16384)
                    return rt::fail("--screen must be WxH");
                c.screenWidth = w;
                c.screenHeight = h;
            }
        } else if (!a.empty() && a[0] == '-') {
            return rt::fail("unknown option " + a);
        } else if (c.invocation.empty()) {
            c.invocation = a;
        } else {
            return rt::fail("only one URL may be given");
        }
    }
    if (c.headless && c.script.empty()) return rt::fail("--headless needs --script FILE");
    return c;
}

} // namespace app
