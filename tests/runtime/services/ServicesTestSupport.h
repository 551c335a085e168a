// Helpers for the services tests: a temporary folder, a debug-line capture, zip archives built
// with libzip in the test itself.
#pragma once

#include "runtime/core/Debug.h"

#include <filesystem>
#include <string>
#include <vector>

namespace rt::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& part) const { return m_path / part; }

private:
    std::filesystem::path m_path;
};

class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(const std::string& text) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    DebugSink m_previous;
};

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
