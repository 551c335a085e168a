// Registration of font files with fontconfig.
#include "runtime/text/FontRegistry.h"

#include "runtime/core/Debug.h"
#include "runtime/text/TextEngine.h"

#include <fontconfig/fontconfig.h>
// fcfreetype.h needs fontconfig.h first.
#include <fontconfig/fcfreetype.h>

#include <functional>
#include <memory>
#include <string_view>

#include <strings.h>
#include <sys/mman.h>
#include <unistd.h>

namespace rt {

namespace {
struct PatternDestroy {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
// Takes the first value under key and copies it, since the pattern owns the string; empty when
// there is none.
std::string patternString(FcPattern* p, const char* key) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, key, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}
} // namespace

FontRegistry& FontRegistry::shared() {
    static FontRegistry registry;
    return registry;
}

std::optional<std::string> FontRegistry::registerFile(const std::string& path) {
    for (const RegisteredFont& f : m_fonts)
        if (f.path == path) return f.family;
    const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
    int count = 0;
    // Face 0 is read before fontconfig's set is touched, so a file that is unreadable or names no
    // family leaves the set unchanged.
    std::unique_ptr<FcPattern, PatternDestroy> pattern(FcFreeTypeQuery(file, 0, nullptr, &count));
    std::string family = pattern ? patternString(pattern.get(), FC_FAMILY) : std::string();
    if (family.empty()) {
        debug("FontRegistry: not a readable font file: " + rt::quoted(path));
        return std::nullopt;
    }
    // A null config means fontconfig's current configuration.
    if (!FcConfigAppFontAddFile(nullptr, file)) {
        debug("FontRegistry: fontconfig refused the font file: " + rt::quoted(path));
        return std::nullopt;
    }
    // Recorded only once fontconfig has accepted the file, so a refused path can be tried again.
    m_fonts.push_back({family, patternString(pattern.get(), FC_STYLE), path});
    TextEngine::shared().fontsChanged();
    return family;
}

std::optional<std::string> FontRegistry::registerBytes(const std::vector<std::uint8_t>& bytes,
                                                       const std::string& label) {
    const std::size_t hash = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Hash and size stand for the content here; the held path then leads to the family in m_fonts.
    for (const HeldBytes& held : m_held)
        if (held.hash == hash && held.size == bytes.size())
            for (const RegisteredFont& f : m_fonts)
                if (f.path == held.path) return f.family;
    if (bytes.empty()) {
        debug("FontRegistry: the font " + rt::quoted(label) + " holds no bytes");
        return std::nullopt;
    }
    const int fd = memfd_create("kestrova-font", MFD_CLOEXEC);
    if (fd < 0) {
        debug("FontRegistry: no memory file for the font " + rt::quoted(label));
        return std::nullopt;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part of the bytes, so the loop resumes at written. An error or a
        // zero ends it, and the count compared below keeps a partial font from being registered.
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // Gives the memory file a name that fontconfig can open: descriptor 7 becomes /proc/self/fd/7.
    // The name works only while the descriptor is open.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    auto family = written == bytes.size() ? registerFile(path) : std::nullopt;
    // Only the failure path closes the descriptor. After success it must stay open: the registered
    // path depends on it, and a reused number would make registerFile take a later font for this
    // one.
    if (!family) {
        debug("FontRegistry: the font " + rt::quoted(label) + " is not a readable font");
        ::close(fd);
        return std::nullopt;
    }
    m_held.push_back({hash, bytes.size(), path});
    return family;
}

// Names are compared without regard to ASCII case and the first spelling is kept: "Demo Sans"
// followed by "DEMO SANS" gives just "Demo Sans".
std::vector<std::string> FontRegistry::families() const {
    std::vector<std::string> out;
    for (const RegisteredFont& f : m_fonts) {
        bool seen = false;
        for (const std::string& known : out)
            seen |= strcasecmp(known.c_str(), f.family.c_str()) == 0;
        if (!seen) out.push_back(f.family);
    }
    return out;
}

// Ignores case as families() does, so both agree on what counts as one family.
bool FontRegistry::hasFamily(const std::string& family) const {
    for (const RegisteredFont& f : m_fonts)
        if (strcasecmp(f.family.c_str(), family.c_str()) == 0) return true;
    return false;
}

} // namespace rt
