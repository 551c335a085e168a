// Helpers for the services tests: zip archives built with libzip in the test itself, text files and
// folder listings; the temporary folder and the debug-line capture are the shared ones.
#pragma once

#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace rt::test {

struct ZipEntry {
    enum class Kind { File, Folder, Symlink };
    std::string name;
    std::string contents; // the link target for a symlink
    Kind kind{Kind::File};
};
// Writes a zip archive with the entries, in order, exactly as named.
void writeZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries);

std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, const std::string& text);
// Every path under a folder, relative to it, sorted.
std::vector<std::string> listTree(const std::filesystem::path& folder);

} // namespace rt::test
