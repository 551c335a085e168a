/*
 * Both loaders hand the shared core and a path-to-bytes callback to one library loader, so folders
 * and in-memory bundles differ only in how a path is resolved and fail with the same words for an
 * absent file.
 */
#include "runtime/assets/NameSpace.h"

#include "runtime/assets/LibraryLoader.h"
#include "runtime/core/FileRead.h"

namespace rt {

NameSpace::NameSpace() : m_core(std::make_shared<NameSpaceCore>()) {}

NameSpace::NameSpace(ChildOf child) : m_core(std::make_shared<NameSpaceCore>(child.parent.m_core)) {}

LoadResult NameSpace::loadFolder(const std::filesystem::path& folder, const std::string& xmlFile) {
    return LibraryLoader::load(m_core, xmlFile, [&folder](const std::string& path) -> Result<Bytes> {
        std::error_code ec;
        auto full = folder / path;
        if (!std::filesystem::exists(full, ec)) return fail("is missing");
        // The cap is 64 << 20, or 67108864 bytes, and applies to each file read, not to their sum.
        auto bytes = readFileCapped(full, kMaxLibraryFileBytes);
        if (!bytes) return fail("cannot be read: " + bytes.error());
        return std::move(*bytes);
    });
}

LoadResult NameSpace::loadFiles(const FileMap& files, const std::string& xmlFile) {
    return LibraryLoader::load(m_core, xmlFile, [&files](const std::string& path) -> Result<Bytes> {
        auto it = files.find(path);
        if (it == files.end()) return fail("is missing");
        return it->second;
    });
}

} // namespace rt
