// The suite's log: debug and error entries to the debug output and, while file writing is on, to
// "log.txt" in the root folder, which starts afresh once it has reached LOG_SIZE_CAP bytes. Each
// entry opens, writes and closes the file; an entry that cannot be written is dropped with a debug line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zev {

inline constexpr std::uintmax_t LOG_SIZE_CAP = 1024ull * 1024 * 100;

// An error as the log takes it.
struct LogError {
    std::string name;
    long long errorId{0};
    std::string stackTrace;
};

// The bytes of each entry: CR LF, the heading, CR LF, then the parts; no line end at the end.
std::string debugEntry(const std::string& text);
std::string errorEntry(const std::optional<LogError>& error, const std::optional<std::string>& subject,
                       const std::optional<std::string>& text);

class LoggerHelper {
public:
    // The log file is "log.txt" in the root folder.
    explicit LoggerHelper(const std::filesystem::path& rootFolder) : m_file(rootFolder / "log.txt") {}

    const std::filesystem::path& file() const { return m_file; }
    void setWriteLogWrite(bool on) { m_writeToFile = on; }
    bool isWriteLogWrite() const { return m_writeToFile; }

    void writeDebugLog(const std::string& text);
    void writeErrorLog(const std::optional<LogError>& error = std::nullopt,
                       const std::optional<std::string>& subject = std::nullopt,
                       const std::optional<std::string>& text = std::nullopt);

private:
    void append(const std::string& entry);

    std::filesystem::path m_file;
    bool m_writeToFile{true};
};

} // namespace zev
