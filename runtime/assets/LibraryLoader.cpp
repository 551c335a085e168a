/*
 * Takes a library from its XML file to registration and stops at the first failure. Files are
 * reached through the caller's Reader alone, media under names first resolved against the XML
 * file's folder. The parsed library stays a local value until the bytes of its media are in place,
 * and load then hands it to the name space.
 */
#include "runtime/assets/LibraryLoader.h"

#include "runtime/assets/LibraryParser.h"
#include "runtime/assets/NameSpaceCore.h"
#include "runtime/assets/SymbolCycles.h"
#include "runtime/core/Debug.h"

#include <filesystem>
#include <optional>

namespace rt {

namespace {

// The media path joined to the XML file's folder, or nothing when it leaves the library's root.
std::optional<std::string> mediaPath(const std::string& xmlFile, const std::string& file) {
    std::filesystem::path rel(file);
    // A backslash separates folders on Windows and is an ordinary character elsewhere, so it is
    // refused to make a path mean the same everywhere.
    if (rel.is_absolute() || rel.has_root_name() || file.find('\\') != std::string::npos) return std::nullopt;
    std::filesystem::path joined = (std::filesystem::path(xmlFile).parent_path() / rel).lexically_normal();
    auto text = joined.generic_string();
    // Normalising works on the text alone: from ui/lib.xml, ../img/a.png becomes img/a.png and
    // passes, while ../../a.png becomes ../a.png and is refused.
    if (text.empty() || text == "." || text == ".." || text.starts_with("../")) return std::nullopt;
    return text;
}

Result<ParsedLibrary> parseLibrary(const std::shared_ptr<NameSpaceCore>& names, const std::string& xmlFile,
                                   const LibraryLoader::Reader& read) {
    auto xml = read(xmlFile);
    if (!xml) return fail(xmlFile + ":0: the library file " + xml.error());
    std::string_view text(reinterpret_cast<const char*>(xml->data()), xml->size());
    auto library = LibraryParser(names, xmlFile).parse(text);
    if (!library) return library;
    if (auto cycles = checkSymbolCycles(*library, *names, xmlFile); !cycles) return fail(cycles.error());

    // Runs on across the three loops below, which must keep the order of mediaLines: bitmaps,
    // sounds, fonts. Otherwise errors would name the wrong line.
    size_t index = 0;
    auto readMedia = [&](MediaAsset& asset) -> Result<void> {
        int line = index < library->mediaLines.size() ? library->mediaLines[index] : 0;
        ++index;
        std::string where = xmlFile + ":" + std::to_string(line) + ": media ";
        auto path = mediaPath(xmlFile, asset.file);
        if (!path) return fail(where + "path \"" + asset.file + "\" leaves the library folder");
        auto bytes = read(*path);
        if (!bytes) return fail(where + "file \"" + asset.file + "\" " + bytes.error());
        asset.bytes = std::make_shared<const Bytes>(std::move(*bytes));
        return {};
    };
    for (auto& b : library->bitmaps)
        if (auto r = readMedia(b); !r) return fail(r.error());
    for (auto& s : library->sounds)
        if (auto r = readMedia(s); !r) return fail(r.error());
    for (auto& f : library->fonts)
        if (auto r = readMedia(f); !r) return fail(r.error());
    return library;
}

} // namespace

LoadResult LibraryLoader::load(const std::shared_ptr<NameSpaceCore>& names, const std::string& xmlFile,
                               const Reader& read) {
    auto library = parseLibrary(names, xmlFile, read);
    if (!library) {
        rt::debug("asset library not loaded: " + library.error());
        return fail(library.error());
    }
    return names->registerLibrary(*library);
}

} // namespace rt
