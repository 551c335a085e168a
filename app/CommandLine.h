// The kestrova command line.
#pragma once

#include "runtime/core/Result.h"

#include <filesystem>
#include <string>

namespace app {

struct CommandLine {
    bool help{false};
    bool version{false};
    bool headless{false};
    std::filesystem::path applicationFolder;
    std::filesystem::path storageFolder;
    std::filesystem::path script;
    std::string platform{"desktop"};
    int screenWidth{1920};
    int screenHeight{1080};
    std::string invocation; // a URL of the application's scheme given as an argument
};

// Parses the arguments; the reason when they are malformed.
rt::Result<CommandLine> parseCommandLine(int argc, char** argv);
const char* usage();

} // namespace app
