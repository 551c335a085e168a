#include "runtime/assets/LibraryLoader.h"

#include "runtime/assets/LibraryParser.h"
#include "runtime/assets/NameSpaceCore.h"
#include "runtime/core/Debug.h"

#include <filesystem>

namespace rt {

namespace {

// The media path joined to the XML file's folder, or nothing when it leaves the library's root.
std::optional<std::string> mediaPath(const std::string& xmlFile, const std::string& file) {
    std::filesystem::path rel(file);
    if (rel.is_absolute() || rel.has_root_name() || file.find('\\') != std::string::npos) return std::nullopt;
    std::filesystem::path joined = (std::filesystem::path(xmlFile).parent_path() / rel).lexically_normal();
    auto text = joined.generic_string();
    if (text.empty() || text == "." || text == ".." || text.starts_with("../")) return std::nullopt;
    return text;
}

} // namespace

LoadResult LibraryLoader::load(const std::shared_ptr<NameSpaceCore>& names, const std::string& xmlFile,
                               const Reader& read) {
    LoadResult result;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        rt::debug("asset library not loaded: " + result.error);
        return result;
    };
    auto xml = read(xmlFile);
    if (!xml) return fail(xmlFile + ":0: the library file is missing");

    ParsedLibrary library;
    std::string error;
    LibraryParser parser(names, xmlFile);
    std::string_view text(reinterpret_cast<const char*>(xml->data()), xml->size());
    if (!parser.parse(text, library, error)) return fail(error);

    size_t index = 0;
    auto readMedia = [&](MediaAsset& asset) -> bool {
        int line = index < library.mediaLines.size() ? library.mediaLines[index] : 0;
        ++index;
        auto path = mediaPath(xmlFile, asset.file);
        if (!path) {
            error = xmlFile + ":" + std::to_string(line) + ": media path \"" + asset.file +
                    "\" leaves the library folder";
            return false;
        }
        auto bytes = read(*path);
        if (!bytes) {
            error = xmlFile + ":" + std::to_string(line) + ": media file \"" + asset.file + "\" is missing";
            return false;
        }
        asset.bytes = std::make_shared<const Bytes>(std::move(*bytes));
        return true;
    };
    for (auto& b : library.bitmaps)
        if (!readMedia(b)) return fail(error);
    for (auto& s : library.sounds)
        if (!readMedia(s)) return fail(error);
    for (auto& f : library.fonts)
        if (!readMedia(f)) return fail(error);

    result.registered = names->registerLibrary(library);
    result.ok = true;
    return result;
}

} // namespace rt
