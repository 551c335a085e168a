/*
 * Sends each log entry to the debug output and, when writing to file is on, appends the same entry
 * as CRLF-separated text to one log file. The entry builders are free functions without side
 * effects; append alone touches the disk.
 */
#include "games/zev/utils/log/LoggerHelper.h"

#include "games/zev/utils/file/FileUtil.h"
#include "runtime/core/Debug.h"

#include <system_error>

namespace fs = std::filesystem;

namespace zev {

namespace {
constexpr const char* CRLF = "\r\n";
// The debug output's stand-in for a stack trace the platform does not keep, and for a missing subject.
constexpr const char* NO_STACK_TRACE = "(no stack trace)";
constexpr const char* NO_SUBJECT = "(no subject)";
} // namespace

std::string debugEntry(const std::string& text) { return std::string(CRLF) + "log of debug:" + CRLF + text; }

std::string errorEntry(const std::optional<LogError>& error, const std::optional<std::string>& subject,
                       const std::optional<std::string>& text) {
    // Absent parts add nothing here, whereas the debug output puts placeholders for a missing
    // subject or stack trace.
    std::string entry = std::string(CRLF) + "log of error:" + CRLF + subject.value_or("");
    if (error) entry += error->name + ":" + std::to_string(error->errorId) + CRLF + error->stackTrace + CRLF;
    return entry + text.value_or("");
}

void LoggerHelper::writeDebugLog(const std::string& text) {
    rt::debug("log of debug:");
    rt::debug(text);
    if (m_writeToFile) append(debugEntry(text));
}

void LoggerHelper::writeErrorLog(const std::optional<LogError>& error,
                                 const std::optional<std::string>& subject,
                                 const std::optional<std::string>& text) {
    rt::debug("log of error:");
    rt::debug(subject.value_or(NO_SUBJECT));
    if (error) {
        rt::debug(error->name + ":" + std::to_string(error->errorId));
        rt::debug(error->stackTrace.empty() ? NO_STACK_TRACE : error->stackTrace);
    }
    rt::debug(text.value_or(""));
    if (m_writeToFile) append(errorEntry(error, subject, text));
}

void LoggerHelper::append(const std::string& entry) {
    std::error_code ec;
    auto size = fs::file_size(m_file, ec);
    // The size is tested before the write, so the last entry may carry the file past the cap; the
    // next one then replaces the whole content. A missing file gives an error code and is created
    // by Write.
    WriteMode mode = !ec && size < LOG_SIZE_CAP ? WriteMode::Append : WriteMode::Write;
    auto written = writeBytes(m_file, entry, mode);
    // A failed write is reported to the debug output only; the caller is not told.
    if (!written) rt::debug("LoggerHelper: entry dropped: " + written.error());
}

} // namespace zev
