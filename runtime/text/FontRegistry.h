// Font files registered at run time (a library's embedded fonts): each is added to the process's
// fontconfig set under the family name inside the file, so text fields find it by that name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct RegisteredFont {
    std::string family;
    std::string style;
    std::string path;
};

class FontRegistry {
public:
    // Process-wide, as fontconfig's application font set is.
    static FontRegistry& shared();

    // Registers a TTF/OTF file; returns its family, or nothing (and a debug line) when the file is
    // missing or not a font. Registering a file again returns its family without adding it twice.
    std::optional<std::string> registerFile(const std::string& path);
    // Registers a font held in memory (a library's font asset; label names it in debug lines): the
    // bytes go into an anonymous memory file that stays open for the run. The same bytes again
    // return their family without adding them twice.
    std::optional<std::string> registerBytes(const std::vector<std::uint8_t>& bytes,
                                             const std::string& label);
    const std::vector<RegisteredFont>& fonts() const { return m_fonts; }
    // The registered families, each once, in the order they came.
    std::vector<std::string> families() const;
    bool hasFamily(const std::string& family) const;

private:
    struct HeldBytes {
        std::size_t hash;
        std::size_t size;
        std::string path;
    };
    std::vector<RegisteredFont> m_fonts;
    std::vector<HeldBytes> m_held;
};

} // namespace rt
