/*
 * Checks paths, then measures, writes, copies and deletes files. Relative paths go through
 * resolveInside and a copy's new name through isPlainFileName before the disk is touched. The
 * synchronous and asynchronous forms share writeBytes, copyOver and removeFile. The asynchronous
 * ones post that work to the clock and dispatch the outcome on the handle, so a caller can still
 * add its listeners after the call returns. File-system errors come back as error codes and end as
 * a false, an empty result or a failure event, mostly with a debug line.
 */
#include "games/zev/utils/file/FileUtil.h"

#include "games/zev/model/event/BrimwellEvent.h"
#include "games/zev/utils/UrlEncoded.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

namespace fs = std::filesystem;

namespace zev {

// The limit itself is not enough: exactly 52,428,800 free bytes gives false, one byte more gives
// true.
bool enoughSpace(std::uintmax_t freeBytes) { return freeBytes > MIN_SPACE; }

// 999 entries still fit; 1000 overflow.
bool amountOverflow(std::size_t entries) { return entries > MAX_AMOUNT; }

// The test is case-sensitive and looks at the first letter only; an empty name falls to ANDROID.
std::string osFamily(std::string_view osName) {
    return !osName.empty() && osName.front() == 'W' ? WINDOW : ANDROID;
}

std::optional<fs::path> resolveInside(const fs::path& base, const fs::path& relative) {
    // On Windows "C:x" and "\x" are not absolute, yet joining either would replace some or all of
    // the base, so root names and root directories are refused too.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    int depth = 0;
    // Normalising first folds inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b", takes the depth to -1 and is refused. The check works on the text alone, so
    // the path need not exist.
    for (const auto& part : relative.lexically_normal()) {
        if (part == "..")
            --depth;
        else if (part != "." && !part.empty())
            ++depth;
        if (depth < 0) return std::nullopt;
    }
    // Joined as given, not in normalised form. A relative path of "." passes and names the base
    // itself.
    return base / relative;
}

// Both separators are refused on every platform, and so is a NUL, at which system calls would end
// the name.
bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

rt::Result<void> writeBytes(const fs::path& file, std::string_view text, WriteMode mode) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // A bare file name skips the folder step and leaves the code clear; a folder that already
    // exists is no error either.
    if (ec) return rt::fail("cannot create the folder of " + file.string() + ": " + ec.message());
    std::ios::openmode open = std::ios::binary | std::ios::out;
    if (mode == WriteMode::Append) open |= std::ios::app;
    // Opening with in and out keeps the old bytes but fails on a missing file, hence trunc when
    // there is none. Updating "wxyz" with "ab" leaves "abyz".
    if (mode == WriteMode::Update) open |= fs::exists(file, ec) ? std::ios::in : std::ios::trunc;
    if (mode == WriteMode::Write) open |= std::ios::trunc;
    std::ofstream out(file, open);
    if (!out) return rt::fail("cannot open " + file.string());
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a failure such as a full disk may show only now; the check
    // has to come after it.
    out.close();
    if (!out) return rt::fail("cannot write " + file.string());
    return {};
}

namespace {

void refused(std::string_view operation, const fs::path& path) {
    rt::debug(std::string("FileUtil: ") + std::string(operation) + " refused " + rt::quoted(path.string()) +
              ": absolute, or outside its folder");
}

// Logs its own refusal, so callers only pass the failure on.
std::optional<fs::path> sibling(const fs::path& file, const std::string& newName) {
    if (!isPlainFileName(newName)) {
        rt::debug("FileUtil: copy refused the new name " + rt::quoted(newName) + ": not a plain file name");
        return std::nullopt;
    }
    return file.parent_path() / newName;
}

rt::Result<void> copyOver(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return rt::fail("cannot copy " + from.string() + " to " + to.string() + ": " + ec.message());
    return {};
}

// Delivers the outcome on a later turn, keeping the handle alive until then.
void signalLater(const std::shared_ptr<FileHandle>& handle, std::function<void(FileHandle&)> outcome) {
    // The task owns a share of the handle, so the outcome is delivered even if the caller has
    // dropped its own.
    rt::Clock::current().post([handle, outcome = std::move(outcome)] { outcome(*handle); });
}

} // namespace

// Only composes the root path; the folder is not created here.
FileUtil::FileUtil(const fs::path& documentsFolder, FreeSpace freeSpace)
    : m_root(documentsFolder / APPROOT), m_freeSpace(std::move(freeSpace)) {
    if (!m_freeSpace) {
        m_freeSpace = [](const fs::path& folder) -> std::uintmax_t {
            std::error_code ec;
            auto info = fs::space(folder, ec);
            // A failed query counts as no free space, so isEnoughSpace then answers false.
            return ec ? 0 : info.available;
        };
    }
}

double FileUtil::getSpaceAvailable(const std::optional<fs::path>& folder) const {
    return static_cast<double>(m_freeSpace(folder.value_or(m_root)));
}

// An error while asking reads as "does not exist".
bool FileUtil::isFileExist(const fs::path& file) const {
    std::error_code ec;
    return fs::exists(file, ec);
}

double FileUtil::getFileAmount(const fs::path& folder) const {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::numeric_limits<double>::quiet_NaN();
    double count = 0;
    // Stepping with increment(ec) keeps a read error from throwing; a count cut short by one is
    // discarded for not-a-number below.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        ++count;
    return ec ? std::numeric_limits<double>::quiet_NaN() : count;
}

bool FileUtil::isEnoughSpace(const std::optional<fs::path>& folder) const {
    return enoughSpace(m_freeSpace(folder.value_or(m_root)));
}

bool FileUtil::isAmountOverflow(const fs::path& folder) const {
    double count = getFileAmount(folder);
    // Must precede the cast, since converting not-a-number to an integer is undefined.
    if (std::isnan(count)) {
        rt::debug("FileUtil: cannot list " + rt::quoted(folder.string()));
        return false;
    }
    return amountOverflow(static_cast<std::size_t>(count));
}

std::optional<fs::path> FileUtil::createDirectory(const fs::path& relative) const {
    auto folder = resolveInside(m_root, relative);
    if (!folder) {
        refused("createDirectory", relative);
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(*folder, ec);
    // create_directories also returns false for a folder that is already there, so success is
    // judged by the error code and by a directory standing at the path.
    if (ec || !fs::is_directory(*folder, ec)) {
        rt::debug("FileUtil: cannot create " + rt::quoted(folder->string()) + ": " + ec.message());
        return std::nullopt;
    }
    return folder;
}

bool FileUtil::writeFile(const fs::path& folder, const fs::path& relative, std::string_view text,
                         WriteMode mode) const {
    auto file = resolveInside(folder, relative);
    if (!file) {
        refused("writeFile", relative);
        return false;
    }
    auto written = writeBytes(*file, text, mode);
    if (!written) rt::debug("FileUtil: " + written.error());
    return written.ok();
}

std::shared_ptr<FileHandle> FileUtil::asyncWriteFile(const fs::path& folder, const fs::path& relative,
                                                     std::string text, WriteMode mode) const {
    auto file = resolveInside(folder, relative);
    // A refused path still gets a handle, carrying the plain join, because the failure event needs
    // a target; nothing is written there.
    auto handle = std::make_shared<FileHandle>(file.value_or(folder / relative));
    if (!file) {
        refused("asyncWriteFile", relative);
        signalLater(handle, [](FileHandle& h) {
            h.dispatchEvent(BrimwellEvent(BrimwellEvent::EVENT_WRITE_FILE_FAIL,
                                          std::string("the path is absolute, or outside its folder")));
        });
        return handle;
    }
    // The text moves into the task, so the caller's buffer need not outlive the call. The file is
    // opened, and an Update's existence test made, only when the task runs.
    signalLater(handle, [text = std::move(text), mode](FileHandle& h) {
        auto written = writeBytes(h.path(), text, mode);
        if (written) {
            rt::debug("FileUtil: wrote " + rt::quoted(h.path().string()));
            h.dispatchEvent(rt::Event(BrimwellEvent::EVENT_WRITE_FILE_SUCCESS));
        } else {
            rt::debug("unable to write file");
            h.dispatchEvent(BrimwellEvent(BrimwellEvent::EVENT_WRITE_FILE_FAIL, written.error()));
        }
    });
    return handle;
}

namespace {
bool removeFile(const fs::path& file) {
    std::error_code ec;
    // remove returns false without an error when nothing is there, so deleting a missing file is a
    // failure, logged without a reason.
    if (!fs::remove(file, ec) || ec) {
        rt::debug("FileUtil: cannot delete " + rt::quoted(file.string()) + (ec ? ": " + ec.message() : ""));
        return false;
    }
    return true;
}
} // namespace

bool FileUtil::deleteFile(const fs::path& file) const { return removeFile(file); }

// True means the deletion is scheduled, not done; a null handle gives false and no event.
bool FileUtil::deleteFileAync(const std::shared_ptr<FileHandle>& file) const {
    if (!file) return false;
    signalLater(file, [](FileHandle& h) {
        const char* type = removeFile(h.path()) ? BrimwellEvent::EVENT_DELETE_FILE_SUCCESS
                                                : BrimwellEvent::EVENT_DELETE_FILE_FAIL;
        h.dispatchEvent(rt::Event(type));
    });
    return true;
}

bool FileUtil::copyFile(const fs::path& file, const std::string& newName) const {
    auto target = sibling(file, newName);
    if (!target) return false;
    auto copied = copyOver(file, *target);
    if (!copied) rt::debug("FileUtil: " + copied.error());
    return copied.ok();
}

// A null handle or a refused name answers false at once and no event follows; after true, the
// event tells whether the copy worked.
bool FileUtil::asyncCopyFile(const std::shared_ptr<FileHandle>& file, const std::string& newName) const {
    if (!file) return false;
    auto target = sibling(file->path(), newName);
    if (!target) return false;
    signalLater(file, [target = *target](FileHandle& h) {
        auto copied = copyOver(h.path(), target);
        if (!copied) rt::debug("FileUtil: " + copied.error());
        h.dispatchEvent(rt::Event(copied ? BrimwellEvent::EVENT_BACKUP_FILE_SUCCESS
                                         : BrimwellEvent::EVENT_BACKUP_FILE_FAIL));
    });
    return true;
}

std::optional<std::string> FileUtil::getNativePath(const fs::path& relative) const {
    auto path = resolveInside(m_root, relative);
    if (!path) {
        refused("getNativePath", relative);
        return std::nullopt;
    }
    // A relative root is completed from the current working directory, and the dots resolveInside
    // left in are folded here.
    return fs::absolute(*path).lexically_normal().string();
}

std::optional<std::string> FileUtil::getNativeUrl(const fs::path& relative) const {
    auto path = getNativePath(relative);
    if (!path) return std::nullopt;
    std::string url = "file://";
    // Each part is encoded on its own, so the slashes between parts stay literal.
    for (const auto& part : fs::path(*path).relative_path())
        url += "/" + urlEncoded(part.string());
    return url;
}

} // namespace zev
