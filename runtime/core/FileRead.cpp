#include "runtime/core/FileRead.h"

#include "runtime/core/Debug.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Appends the file's bytes to `out`, one block at a time, up to one byte past the cap.
template <class Buffer>
Result<void> readInto(const std::filesystem::path& file, std::uint64_t maxBytes, Buffer& out) {
    // O_NONBLOCK: opening a pipe without a writer must not wait; regular files ignore the flag.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return fail("cannot open " + rt::quoted(file.string()) + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return fail("cannot read " + rt::quoted(file.string()) + ": " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return fail(rt::quoted(file.string()) + " is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return fail(rt::quoted(file.string()) + " is not a regular file");
    auto tooLarge = [&] {
        return fail(rt::quoted(file.string()) + " is larger than the limit of " + std::to_string(maxBytes) +
                    " bytes");
    };
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return tooLarge();
    out.reserve(static_cast<std::size_t>(st.st_size));
    char block[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("cannot read " + rt::quoted(file.string()) + ": " + std::strerror(errno));
        if (n == 0) break;
        // The file may grow while it is read; the cap holds for what is read, not what was stated.
        if (out.size() + static_cast<std::uint64_t>(n) > maxBytes) return tooLarge();
        out.insert(out.end(), block, block + n);
    }
    return {};
}

} // namespace

Result<std::vector<std::uint8_t>> readFileCapped(const std::filesystem::path& file, std::uint64_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    if (auto r = readInto(file, maxBytes, bytes); !r) return fail(r.error());
    return bytes;
}

Result<std::string> readTextFileCapped(const std::filesystem::path& file, std::uint64_t maxBytes) {
    std::string text;
    if (auto r = readInto(file, maxBytes, text); !r) return fail(r.error());
    return text;
}

} // namespace rt
