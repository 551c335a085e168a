#include "runtime/assets/NameSpace.h"

#include "runtime/assets/LibraryLoader.h"

#include <fstream>
#include <iterator>

namespace rt {

NameSpace::NameSpace() : m_core(std::make_shared<NameSpaceCore>()) {}

LoadResult NameSpace::loadFolder(const std::filesystem::path& folder, const std::string& xmlFile) {
    return LibraryLoader::load(m_core, xmlFile, [&folder](const std::string& path) -> std::optional<Bytes> {
        std::error_code ec;
        auto full = folder / path;
        if (!std::filesystem::is_regular_file(full, ec)) return std::nullopt;
        std::ifstream in(full, std::ios::binary);
        if (!in) return std::nullopt;
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
}

LoadResult NameSpace::loadFiles(const FileMap& files, const std::string& xmlFile) {
    return LibraryLoader::load(m_core, xmlFile, [&files](const std::string& path) -> std::optional<Bytes> {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
}

} // namespace rt
