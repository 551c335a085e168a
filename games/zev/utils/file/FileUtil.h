// The suite's file layer on its root folder "zev" in the user's documents folder: free space and
// entry counts, folders, and writing, deleting and copying files, each synchronous (true or false)
// or asynchronous (an outcome event on the file's handle on a later turn).
//
// Relative paths are resolved against the root or a named folder and may not be absolute or climb
// out of it; a copy's new name must be a plain file name. A refused path is a failure like any other.
#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zev {

// How a file is opened for writing: emptied or created, added to at its end, or written over from
// the start without emptying.
enum class WriteMode { Write, Append, Update };

inline constexpr std::uintmax_t MIN_SPACE = 50ull * 1024 * 1024;
inline constexpr std::size_t MAX_AMOUNT = 999;
inline constexpr const char* APPROOT = "zev";
inline constexpr const char* WINDOW = "window";
inline constexpr const char* ANDROID = "android";

// Strictly more free space than MIN_SPACE.
bool enoughSpace(std::uintmax_t freeBytes);
// More entries than MAX_AMOUNT.
bool amountOverflow(std::size_t entries);
// "window" for an operating-system name that begins with "W", "android" for any other.
std::string osFamily(std::string_view osName);
// The path below the base, or none when the relative path is absolute or climbs out of the base.
std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& base,
                                                   const std::filesystem::path& relative);
// A name that names an entry of one folder: not empty, not "." or "..", no separator.
bool isPlainFileName(std::string_view name);

// A file's handle: the asynchronous operations signal their outcome on it.
class FileHandle : public rt::EventDispatcher {
public:
    explicit FileHandle(std::filesystem::path path) : m_path(std::move(path)) {}
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

class FileUtil {
public:
    // Free bytes on the volume of a folder.
    using FreeSpace = std::function<std::uintmax_t(const std::filesystem::path&)>;

    // The root is the folder "zev" in the documents folder; free space from the file system unless given.
    explicit FileUtil(const std::filesystem::path& documentsFolder, FreeSpace freeSpace = {});

    const std::filesystem::path& root() const { return m_root; }

    double getSpaceAvailable(const std::optional<std::filesystem::path>& folder = std::nullopt) const;
    bool isFileExist(const std::filesystem::path& file) const;
    // Entries directly in the folder; not-a-number when the path is no folder.
    double getFileAmount(const std::filesystem::path& folder) const;
    bool isEnoughSpace(const std::optional<std::filesystem::path>& folder = std::nullopt) const;
    // False, with a debug line, when the folder cannot be listed.
    bool isAmountOverflow(const std::filesystem::path& folder) const;

    // The folder at that path under the root, created with any missing parents; none on failure.
    std::optional<std::filesystem::path> createDirectory(const std::filesystem::path& relative) const;

    bool writeFile(const std::filesystem::path& folder, const std::filesystem::path& relative,
                   std::string_view text = {}, WriteMode mode = WriteMode::Write) const;
    // Answers the handle at once; it signals "write_file_success" or "write_file_fail" (a
    // BrimwellEvent naming the reason) on a later turn.
    std::shared_ptr<FileHandle> asyncWriteFile(const std::filesystem::path& folder,
                                               const std::filesystem::path& relative, std::string text = {},
                                               WriteMode mode = WriteMode::Write) const;

    bool deleteFile(const std::filesystem::path& file) const;
    // "delete_file_success" or "delete_file_fail" on the handle on a later turn.
    bool deleteFileAync(const std::shared_ptr<FileHandle>& file) const;
    // Copies onto the entry of that name beside the file, replacing it.
    bool copyFile(const std::filesystem::path& file, const std::string& newName) const;
    // "backup_file_success" or "backup_file_fail" on the handle on a later turn.
    bool asyncCopyFile(const std::shared_ptr<FileHandle>& file, const std::string& newName) const;

    std::optional<std::string> getNativePath(const std::filesystem::path& relative) const;
    std::optional<std::string> getNativeUrl(const std::filesystem::path& relative) const;
    // The folder "work" under the root (not created).
    std::filesystem::path getWorksRecordDir() const { return m_root / "work"; }

private:
    std::filesystem::path m_root;
    FreeSpace m_freeSpace;
};

// Writes the text to the file in the mode, creating missing folders.
rt::Result<void> writeBytes(const std::filesystem::path& file, std::string_view text, WriteMode mode);

} // namespace zev
