// Helpers for the services tests; see ServicesTestSupport.h.
#include "tests/runtime/services/ServicesTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace rt::test {

// Builds zip archives through libzip, reads and writes whole files as raw bytes, and lists folder
// trees, so that tests can prepare input and inspect what is left on disk. A failure while
// building an archive throws std::runtime_error, whereas reading or listing something absent gives
// an empty result. The archive builder hands libzip pointers into the caller's entries, so those
// must stay unchanged until it returns.
void writeZip(const fs::path& file, const std::vector<ZipEntry>& entries) {
    int error = 0;
    // ZIP_TRUNCATE drops an archive already at this path, so a second call leaves just the new
    // entries.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip_open failed");
    for (const auto& entry : entries) {
        zip_int64_t index = -1;
        if (entry.kind == ZipEntry::Kind::Folder) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_GUESS);
        } else {
            // The data must outlive zip_close: libzip reads buffers when it writes the archive.
            zip_source_t* source =
                zip_source_buffer(archive, entry.contents.data(), entry.contents.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_GUESS | ZIP_FL_OVERWRITE);
            // A successful zip_file_add takes over the source; freeing it then would release it
            // twice.
            if (index < 0) zip_source_free(source);
        }
        if (index < 0) throw std::runtime_error("cannot add " + entry.name + ": " + zip_strerror(archive));
        if (entry.kind == ZipEntry::Kind::Symlink) {
            // The upper 16 bits of the attributes carry the Unix mode, and S_IFLNK there is what
            // makes the entry a link.
            zip_uint32_t mode = S_IFLNK | 0777;
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             mode << 16);
        } else if (entry.kind == ZipEntry::Kind::File) {
            zip_uint32_t mode = S_IFREG | 0644;
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             mode << 16);
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, and its message must be copied before
        // zip_discard frees it.
        std::string message = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("zip_close failed: " + message);
    }
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeText(const fs::path& file, const std::string& text) {
    // An ofstream does not create missing parent folders.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> listTree(const fs::path& folder) {
    std::vector<std::string> paths;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(folder, ec))) return paths;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
        paths.push_back(fs::relative(it->path(), folder).string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace rt::test
