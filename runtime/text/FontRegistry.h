// Font files registered at run time (a library's embedded fonts): each is added to the process's
// fontconfig set under the family name inside the file, so text fields find it by that name.
#pragma once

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
    const std::vector<RegisteredFont>& fonts() const { return m_fonts; }
    bool hasFamily(const std::string& family) const;

private:
    std::vector<RegisteredFont> m_fonts;
};

} // namespace rt
