// Unpacking the expansion archive with libzip; see ZipExpansionDelivery.h.
#include "runtime/services/ZipExpansionDelivery.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace fs = std::filesystem;

namespace rt {

// Unpacks a zip archive into a staging folder over many event-loop turns, then swaps that folder
// into place. start fills a Job and posts step, which runs checkArchive on its first turn,
// unpackChunk on each following turn until that reports true, and then commit. Every outcome goes
// through finish, which calls the completion once. The Job holds all the state between turns and
// is kept alive by the pending callback, so its destructor is the last cleanup for whatever is
// still open or undelivered.
struct ZipExpansionDelivery::Job {
    struct Entry {
        zip_uint64_t index{0};
        std::string name; // checked, without a trailing "/"
        bool folder{false};
        zip_uint64_t size{0};
    };

    // Covers a job whose pending callback is dropped before finish runs. The open entry is closed
    // before the archive it reads from, and zip_discard closes the archive without writing
    // changes.
    ~Job() {
        closeEntry();
        if (archive) zip_discard(archive);
        if (!delivered && !staging.empty()) {
            std::error_code ec;
            fs::remove_all(staging, ec);
        }
    }
    // Resets both handles, so calling it again does nothing; unpackChunk, finish and the
    // destructor all rely on that.
    void closeEntry() {
        if (file) zip_fclose(file);
        file = nullptr;
        if (out >= 0) ::close(out);
        out = -1;
    }

    fs::path archivePath;
    fs::path storage;
    fs::path target;
    // Empty until checkArchive has accepted every entry, which tells cleanup that there is nothing
    // on disk to remove.
    fs::path staging;
    std::size_t chunkBytes{0};
    std::uint64_t maxTotalBytes{0};
    ExpansionRequest request;
    Completion done;

    zip_t* archive{nullptr};
    std::vector<Entry> entries;
    // Already advanced while an entry is open, so the open one is entries[next - 1].
    std::size_t next{0};       // the entry to open next
    zip_file_t* file{nullptr}; // the entry being unpacked
    // -1 means closed, since 0 is a valid descriptor.
    int out{-1};
    zip_uint64_t written{0};
    bool checked{false};
    // Set only after the rename in commit; until then the destructor treats the staging folder as
    // unfinished and removes it.
    bool delivered{false};
    bool finished{false};
};

Result<void> ZipExpansionDelivery::checkEntryName(const std::string& name) {
    if (name.empty()) return fail("has an empty name");
    if (name.front() == '/') return fail("is an absolute path");
    // Read as unsigned so that UTF-8 bytes from 0x80 up pass instead of counting as control
    // characters.
    for (unsigned char c : name) {
        if (c == '\\') return fail("holds a backslash");
        if (c < 0x20 || c == 0x7f) return fail("holds a control character");
    }
    std::string_view rest(name);
    if (rest.back() == '/') rest.remove_suffix(1); // a folder entry
    if (rest.empty()) return fail("has an empty name");
    std::size_t start = 0;
    // The "<=" allows one more pass when the text ends in a slash. "a//" loses one slash and
    // becomes "a/"; after "a", start is 2, equal to the size, and the empty last component is
    // refused.
    while (start <= rest.size()) {
        auto slash = rest.find('/', start);
        std::string_view part =
            rest.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) return fail("has an empty path component");
        // Compares whole components, so a name such as "..a" is accepted.
        if (part == "." || part == "..") return fail("climbs with \".\" or \"..\"");
        if (part.size() > 255) return fail("has a component longer than 255 bytes");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return {};
}

Result<std::string> ZipExpansionDelivery::targetName(const std::string& outputFolder) {
    auto refuse = [&] { return fail("output folder \"" + outputFolder + "\" is not \"/.\" and a name"); };
    if (!outputFolder.starts_with("/.")) return refuse();
    // Drops the slash and keeps the dot: "/.game" becomes ".game".
    std::string name = outputFolder.substr(1);
    // "/." and "/.." pass the prefix test but would name the storage folder or its parent. The
    // 200-byte cap leaves room for the staging suffix: ".partial-" (9), a process id (up to 10
    // digits), "-" and a counter (up to 10) give at most 230, under the usual 255-byte limit for a
    // file name.
    if (name == "." || name == ".." || name.size() > 200) return refuse();
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return refuse();
    return name;
}

// The job takes copies of the paths and limits, so changing the setters later doesn't affect a
// running delivery, and the posted callback doesn't refer to this object.
void ZipExpansionDelivery::start(const ExpansionRequest& request, Completion done) {
    auto job = std::make_shared<Job>();
    job->archivePath = m_archive;
    job->storage = m_storage;
    job->chunkBytes = m_chunkBytes;
    job->maxTotalBytes = m_maxTotalBytes;
    job->request = request;
    job->done = std::move(done);
    // Never inside the caller: the first step runs on a later turn, failures included.
    Clock::current().post([job] { step(job); });
}

void ZipExpansionDelivery::finish(const std::shared_ptr<Job>& job, ExpansionResult result) {
    // Only the first outcome counts. The flag is set before the completion runs, and step tests it
    // too, so a late turn does nothing.
    if (job->finished) return;
    job->finished = true;
    job->closeEntry();
    if (!result) {
        debug("expansion delivery failed: " + result.error());
        // The staging folder is removed before the completion is called, so the caller is told of
        // a failure only after that cleanup was tried.
        if (!job->staging.empty()) {
            std::error_code ec;
            fs::remove_all(job->staging, ec);
        }
    }
    if (job->done) job->done(result);
}

namespace {

std::string zipError(zip_t* archive) { return archive ? zip_strerror(archive) : "unknown error"; }

// Entry kinds from the Unix mode kept in the external attributes; other systems carry no links.
enum class Kind { Plain, Folder, Refused };

Kind entryKind(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // If the attributes can't be read, the kind is unknown and the entry is refused rather than
    // taken for a plain file.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return Kind::Refused;
    if (system != ZIP_OPSYS_UNIX) return Kind::Plain;
    // The Unix mode sits in the upper 16 bits. For attributes 0xA1FF0000 the shift gives 0xA1FF
    // and the mask leaves 0xA000, a symbolic link, which falls through to Refused.
    mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
    // A type of 0 means the archive recorded no file type, perhaps only permissions.
    if (type == 0 || type == S_IFREG) return Kind::Plain;
    if (type == S_IFDIR) return Kind::Folder;
    return Kind::Refused; // symbolic links, devices, pipes, sockets
}

} // namespace

void ZipExpansionDelivery::step(std::shared_ptr<Job> job) {
    if (job->finished) return;
    // Hides rt::fail inside this method: here it ends the job, and its void result lets a failing
    // branch return in one statement.
    auto fail = [&](const std::string& error) { finish(job, rt::fail(error)); };
    if (!job->checked) {
        job->checked = true;
        if (auto checked = checkArchive(*job); !checked) return fail(checked.error());
        // The callback's copy of the shared pointer keeps the job alive until the next turn.
        Clock::current().callLater(1, [job] { step(job); });
        return;
    }
    auto unpacked = unpackChunk(*job);
    if (!unpacked) return fail(unpacked.error());
    // False means more work remains, not failure. An archive without entries gives true at once,
    // and commit then delivers an empty folder.
    if (!*unpacked) {
        Clock::current().callLater(1, [job] { step(job); });
        return;
    }
    auto folder = commit(*job);
    if (!folder) return fail(folder.error());
    finish(job, std::move(*folder));
}

// Opens the archive and checks every entry before anything is written, so a refused archive
// leaves no trace; then makes the staging folder.
Result<void> ZipExpansionDelivery::checkArchive(Job& job) {
    if (job.archivePath.empty()) return fail("no expansion archive configured");
    auto name = targetName(job.request.outputFolder);
    if (!name) return fail(name.error());
    job.target = job.storage / *name;

    int error = 0;
    job.archive = zip_open(job.archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!job.archive) {
        // With no archive handle to ask, the code from zip_open is turned into text through a
        // temporary error object. The text is copied before zip_error_fini releases it.
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        std::string text = zip_error_strerror(&details);
        zip_error_fini(&details);
        return fail("cannot open " + job.archivePath.string() + ": " + text);
    }

    zip_int64_t count = zip_get_num_entries(job.archive, 0);
    std::set<std::string> files, folders;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(job.archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return fail("entry " + std::to_string(i) + " cannot be read: " + zipError(job.archive));
        std::string entryName = stat.name;
        if (auto checked = checkEntryName(entryName); !checked)
            return fail("archive refused: entry \"" + entryName + "\" " + checked.error());
        // libzip turns legacy (CP437) names into UTF-8, where control bytes become printable
        // symbols; the bytes as stored in the archive must pass the same check.
        const char* raw = zip_get_name(job.archive, index, ZIP_FL_ENC_RAW);
        if (!raw) return fail("entry " + std::to_string(i) + " has no name");
        if (auto checked = checkEntryName(raw); !checked)
            return fail("archive refused: entry \"" + entryName + "\" " + checked.error());
        Kind kind = entryKind(job.archive, index);
        if (kind == Kind::Refused)
            return fail("archive refused: entry \"" + entryName + "\" is a link or a special file");
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return fail("archive refused: entry \"" + entryName + "\" is encrypted");

        Job::Entry entry;
        entry.index = index;
        // Either sign is enough: a trailing slash in the name or a folder type in the Unix mode.
        entry.folder = entryName.back() == '/' || kind == Kind::Folder;
        // Without the slash, "a/" and "a" become the same name, so the sets below can detect a
        // clash between them.
        if (entryName.back() == '/') entryName.pop_back();
        entry.name = entryName;
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        if (!entry.folder && entry.size > 0 && !(stat.valid & ZIP_STAT_SIZE))
            return fail("entry \"" + entryName + "\" has no size");
        // These are declared sizes. unpackChunk stops an entry that exceeds its own, so the limit
        // also bounds what is really written.
        total += entry.size;
        if (total > job.maxTotalBytes) return fail("archive refused: it unpacks to more than the limit");

        // Parent folders are implied; a name may not be both a file and a folder, nor twice a file.
        for (auto slash = entryName.find('/'); slash != std::string::npos;
             slash = entryName.find('/', slash + 1))
            folders.insert(entryName.substr(0, slash));
        if (entry.folder) {
            // A folder may be listed repeatedly, or be both listed and implied by a file below it;
            // the set simply absorbs the repeats.
            folders.insert(entryName);
        } else if (!files.insert(entryName).second) {
            return fail("archive refused: entry \"" + entryName + "\" appears twice");
        }
        job.entries.push_back(std::move(entry));
    }
    // Has to wait until all entries are known: a file "a" may come first and "a/b", which makes
    // "a" a folder, much later.
    for (const auto& file : files)
        if (folders.count(file)) return fail("archive refused: \"" + file + "\" is both a file and a folder");

    // Together with the process id this gives simultaneous deliveries different staging folders,
    // within one process or across several.
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    fs::create_directories(job.storage, ec);
    job.staging =
        job.storage / (*name + ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(job.staging, ec);
    // create_directory returns false without an error if the folder already exists, so both
    // results are tested; the job must start in a folder it made itself.
    if (!fs::create_directory(job.staging, ec) || ec)
        return fail("cannot create " + job.staging.string() + ": " + ec.message());
    return {};
}

// Opens the next entry's output: a folder is made at once (false), a file is opened for writing.
Result<bool> ZipExpansionDelivery::openNextEntry(Job& job) {
    // Advances for folders as well as files. The reference stays valid because the list no longer
    // changes after checkArchive.
    const auto& entry = job.entries[job.next++];
    fs::path path = job.staging / entry.name;
    std::error_code ec;
    if (entry.folder) {
        fs::create_directories(path, ec);
        if (ec) return fail("cannot create " + path.string() + ": " + ec.message());
        return false;
    }
    // An archive need not list the parent folders of its files, so they are made here.
    fs::create_directories(path.parent_path(), ec);
    if (ec) return fail("cannot create " + path.parent_path().string() + ": " + ec.message());
    job.file = zip_fopen_index(job.archive, entry.index, 0);
    if (!job.file) return fail("cannot open entry \"" + entry.name + "\": " + zipError(job.archive));
    // The staging folder is new and only this code writes into it, so nothing there is a link;
    // O_NOFOLLOW and O_EXCL keep it that way even if something else raced us.
    job.out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (job.out < 0) return fail("cannot create " + path.string());
    job.written = 0;
    return true;
}

// Unpacks up to a chunk of bytes; true once every entry is written.
Result<bool> ZipExpansionDelivery::unpackChunk(Job& job) {
    std::vector<char> buffer(64 * 1024);
    std::size_t budget = job.chunkBytes;
    // Only file bytes use up the budget; folders and empty files are handled without lowering it.
    // With a budget of 100000, the reads are at most 65536 and then 34464 bytes, after which the
    // turn ends, possibly in the middle of an entry.
    while (budget > 0) {
        if (!job.file) {
            if (job.next == job.entries.size()) break;
            auto opened = openNextEntry(job);
            if (!opened) return fail(opened.error());
            if (!*opened) continue;
        }
        // openNextEntry has already moved next on, so the open entry is one behind it.
        const auto& entry = job.entries[job.next - 1];
        zip_int64_t n = zip_fread(job.file, buffer.data(), std::min(buffer.size(), budget));
        if (n < 0) return fail("cannot read entry \"" + entry.name + "\": " + zip_file_strerror(job.file));
        // Zero bytes means the end of the entry's data, the only point where a shortfall against
        // the declared size can be detected.
        if (n == 0) {
            if (job.written != entry.size)
                return fail("entry \"" + entry.name + "\" is shorter than it says");
            job.closeEntry();
            continue;
        }
        job.written += static_cast<zip_uint64_t>(n);
        // Tested before the write, so bytes beyond the declared size never reach the disk.
        if (job.written > entry.size) return fail("entry \"" + entry.name + "\" is longer than it says");
        const char* data = buffer.data();
        std::size_t left = static_cast<std::size_t>(n);
        // write may accept only part of the data, so the loop continues from where it stopped; an
        // interrupted call is simply repeated.
        while (left > 0) {
            ssize_t w = ::write(job.out, data, left);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return fail("cannot write " + (job.staging / entry.name).string());
            data += w;
            left -= static_cast<std::size_t>(w);
        }
        budget -= std::min(budget, static_cast<std::size_t>(n));
    }
    // If the budget runs out exactly at the end of the last file, that file is still open and this
    // gives false. The next turn reads zero bytes, checks the size, closes it and gives true.
    return !job.file && job.next == job.entries.size();
}

// Everything is unpacked: the staging folder takes the target's place. Gives the folder, with "/".
Result<std::string> ZipExpansionDelivery::commit(Job& job) {
    std::error_code ec;
    // The old folder has to go first, because a rename can't replace a folder that has contents. A
    // target that doesn't exist is no error here.
    fs::remove_all(job.target, ec); // a link at the target is removed itself, never followed
    if (ec) return fail("cannot replace " + job.target.string() + ": " + ec.message());
    // Staging and target share the storage folder as parent, so this normally moves one directory
    // name and copies no files.
    fs::rename(job.staging, job.target, ec);
    if (ec) return fail("cannot move the unpacked folder to " + job.target.string() + ": " + ec.message());
    job.delivered = true;
    std::string path = job.target.string();
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

} // namespace rt
