// /proc/self/statm reading; see ProcessMemory.h.
#include "runtime/services/ProcessMemory.h"

#include "runtime/services/AtomicFile.h"

#include <charconv>
#include <unistd.h>

namespace rt {

std::optional<std::uint64_t> ProcStatmMemory::parseStatm(const std::string& text, std::uint64_t pageSize) {
    const char* p = text.data();
    const char* end = p + text.size();
    std::uint64_t fields[2] = {0, 0};
    for (auto& field : fields) {
        while (p < end && *p == ' ')
            ++p;
        auto [next, ec] = std::from_chars(p, end, field);
        if (ec != std::errc()) return std::nullopt;
        p = next;
    }
    return fields[1] * pageSize;
}

std::optional<std::uint64_t> ProcStatmMemory::bytesInUse() const {
    // statm reports a size of 0 to stat(2), so it is read to its end rather than by its size.
    auto bytes = AtomicFile::read(m_path);
    if (!bytes) return std::nullopt;
    long page = ::sysconf(_SC_PAGESIZE);
    return parseStatm(std::string(bytes->begin(), bytes->end()),
                      page > 0 ? static_cast<std::uint64_t>(page) : 4096);
}

} // namespace rt
