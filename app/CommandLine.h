// The kestrova command line.
#pragma once

#include <filesystem>
#include <optional>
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

// Parses the arguments; nothing (and the reason) on a malformed line.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error);
const char* usage();

} // namespace app
