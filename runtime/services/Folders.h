// The application's folders and the few file operations the host needs: copies with overwrite,
// reading a file whole, the do-not-back-up flag and native path text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Folders {
public:
    virtual ~Folders() = default;

    // Where the application's own files are (gamelist.xml, html5games/, settings.ini).
    virtual std::filesystem::path applicationFolder() const = 0;
    // The application's private, persistent storage (stores, the expansion folder).
    virtual std::filesystem::path storageFolder() const = 0;
    // The user's documents folder.
    virtual std::filesystem::path documentsFolder() const = 0;

    // Copies a file onto a file path, or a folder onto a folder path (recursively), replacing what
    // is at the destination. On failure the destination is left as it was. Returns success.
    virtual bool copy(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // The whole file, or none when it is missing or unreadable.
    virtual std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file) = 0;
    // Marks a file or folder as not to be backed up (a tablet notion; desktops ignore it).
    virtual void setDoNotBackUp(const std::filesystem::path& path, bool doNotBackUp) = 0;
    // The path as the system writes it (absolute, normalised).
    virtual std::string nativePath(const std::filesystem::path& path) const = 0;
};

} // namespace rt
