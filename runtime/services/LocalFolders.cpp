// Folders on the local file system; see LocalFolders.h.
#include "runtime/services/LocalFolders.h"

#include "runtime/core/Debug.h"
#include "runtime/services/AtomicFile.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace rt {

// Resolves the three folders the application works with and does file work on local disk. The
// folders are fixed at construction: one factory derives them from a single root, the other from
// environment variables and the user-dirs text, falling back to defaults under the home folder.
// Copies are built under a temporary sibling name before they take the destination's place.
// Failures come back as false or none with a debug line, and file system calls use error codes
// rather than exceptions.
LocalFolders::LocalFolders(fs::path application, fs::path storage, fs::path documents)
    : m_application(std::move(application)), m_storage(std::move(storage)),
      m_documents(std::move(documents)) {}

LocalFolders LocalFolders::underRoot(const fs::path& root) {
    return LocalFolders(root / "application", root / "storage", root / "documents");
}

// Scans line by line and returns the first usable entry; a malformed line is skipped, not treated
// as an error. With home /home/u, the line XDG_DOCUMENTS_DIR="$HOME/Docs" gives /home/u/Docs.
std::optional<fs::path> LocalFolders::documentsFromUserDirs(const std::string& text, const fs::path& home) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        std::string_view rest(line);
        rest.remove_prefix(start);
        if (!rest.starts_with("XDG_DOCUMENTS_DIR")) continue;
        // 17 is the length of XDG_DOCUMENTS_DIR; the two numbers must change together.
        rest.remove_prefix(17);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        // Requiring the equals sign here also rejects longer names that merely begin with the
        // keyword, such as XDG_DOCUMENTS_DIR_OLD.
        if (!rest.starts_with("=")) continue;
        rest.remove_prefix(1);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        // The file's own form is a double-quoted "$HOME/relative" or "/absolute" value.
        if (rest.size() < 2 || rest.front() != '"') continue;
        auto close = rest.find('"', 1);
        if (close == std::string_view::npos) continue;
        std::string value(rest.substr(1, close - 1));
        if (value.starts_with("$HOME")) {
            // Leading slashes must go: joining home with an absolute path such as "/Docs" would
            // discard home and yield "/Docs".
            std::string tail = value.substr(5);
            while (!tail.empty() && tail.front() == '/')
                tail.erase(0, 1);
            // "$HOME/" alone means "no documents folder" to xdg-user-dirs; treat as the home folder.
            return tail.empty() ? home : home / tail;
        }
        // Other relative values are passed over and the search continues with the next line.
        if (!value.empty() && value.front() == '/') return fs::path(value);
    }
    return std::nullopt;
}

LocalFolders LocalFolders::fromEnvironment(const fs::path& application, EnvLookup env) {
    if (!env) {
        env = [](const std::string& name) -> std::optional<std::string> {
            const char* value = std::getenv(name.c_str());
            if (!value) return std::nullopt;
            return std::string(value);
        };
    }
    // An unset, empty or relative variable reads as none, so each caller below supplies its own
    // default.
    auto absoluteVar = [&](const std::string& name) -> std::optional<fs::path> {
        auto value = env(name);
        // The XDG specification says relative values are invalid and to be ignored.
        if (!value || value->empty() || (*value)[0] != '/') return std::nullopt;
        return fs::path(*value);
    };
    fs::path home = absoluteVar("HOME").value_or(fs::path("/tmp"));

    fs::path dataHome = absoluteVar("XDG_DATA_HOME").value_or(home / ".local" / "share");
    fs::path configHome = absoluteVar("XDG_CONFIG_HOME").value_or(home / ".config");

    fs::path documents = home / "Documents";
    // A missing file or one without a usable entry keeps the Documents default.
    if (auto bytes = AtomicFile::read(configHome / "user-dirs.dirs")) {
        if (auto found = documentsFromUserDirs(std::string(bytes->begin(), bytes->end()), home))
            documents = *found;
    }
    return LocalFolders(application, dataHome / "kestrova", documents);
}

bool LocalFolders::copy(const fs::path& from, const fs::path& to) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    // The status is taken without following links, so a source that is itself a symlink is
    // refused.
    auto status = fs::symlink_status(from, ec);
    if (ec || !(fs::is_regular_file(status) || fs::is_directory(status))) {
        debug("copy " + rt::quoted(from.string()) + ": no such file or folder");
        return false;
    }
    auto parent = to.parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
        debug("copy to " + rt::quoted(to.string()) + ": cannot create " + rt::quoted(parent.string()));
        return false;
    }
    // Copy beside the destination first, then swap it in, so that a failed copy leaves the old one.
    fs::path staging = to;
    // The suffix keeps the staging copy in the destination's own folder, so the final step is a
    // plain rename. Process id and counter keep simultaneous copies apart: "a/b" becomes
    // "a/b.copy-41-0", then "a/b.copy-41-1".
    staging += ".copy-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (fs::is_directory(status)) {
        // Links inside the tree are copied as links, not as the contents they point to.
        fs::copy(from, staging, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    } else {
        fs::copy_file(from, staging, fs::copy_options::overwrite_existing, ec);
    }
    if (ec) {
        debug("copy " + rt::quoted(from.string()) + " to " + rt::quoted(to.string()) + ": " + ec.message());
        fs::remove_all(staging, ec);
        return false;
    }
    // The old entry goes first because rename cannot put a folder over a file or over a non-empty
    // folder. A destination that does not exist is no error here.
    fs::remove_all(to, ec); // a symlink at `to` is removed itself, never followed
    if (!ec) fs::rename(staging, to, ec);
    if (ec) {
        debug("copy " + rt::quoted(from.string()) + " to " + rt::quoted(to.string()) + ": " + ec.message());
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> LocalFolders::readFile(const fs::path& file) {
    auto bytes = AtomicFile::read(file);
    if (!bytes) debug("read " + rt::quoted(file.string()) + ": cannot be read");
    return bytes;
}

// Keys are the path text as given, not normalised, so two spellings of one path are two entries; a
// repeated call overwrites the earlier flag.
void LocalFolders::setDoNotBackUp(const fs::path& path, bool doNotBackUp) {
    // Desktops have no backup exclusion to set; remember the call so tests can see it was made.
    m_flags[path.string()] = doNotBackUp;
}

// Works on the text alone, so the path need not exist and symlinks stay unresolved: "a/../b" under
// /w becomes "/w/b".
std::string LocalFolders::nativePath(const fs::path& path) const {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) absolute = path;
    return absolute.lexically_normal().string();
}

} // namespace rt
