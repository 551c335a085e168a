// Reads an asset library's XML into symbol definitions and media declarations. Errors name the file
// and line ("library.xml:12: ..."). Limits (see docs/limits.md): elements nest at most
// kMaxLibraryDepth levels, a symbol has at most kMaxFramesPerClip frames, and the frames of one
// library, each counted once plus once for every item it places, stay within
// kMaxFrameEntriesPerLibrary.
#pragma once

#include "runtime/assets/LibraryData.h"
#include "runtime/core/Result.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class NameSpaceCore;

constexpr int kMaxLibraryDepth = 16;
constexpr int kMaxFramesPerClip = 100000;
constexpr size_t kMaxFrameEntriesPerLibrary = 1000000;

class LibraryParser {
public:
    // Items of the parsed symbols build their children through `names`.
    LibraryParser(std::weak_ptr<NameSpaceCore> names, std::string fileName)
        : m_names(std::move(names)), m_file(std::move(fileName)) {}

    Result<ParsedLibrary> parse(std::string_view xml) const;

private:
    std::weak_ptr<NameSpaceCore> m_names;
    std::string m_file;
};

} // namespace rt
