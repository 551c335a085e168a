// Reads an asset library's XML into symbol definitions and media declarations. Errors name the file
// and line ("library.xml:12: ...") and leave the result empty.
#pragma once

#include "runtime/assets/LibraryData.h"

#include <memory>
#include <string>
#include <string_view>

namespace rt {

class NameSpaceCore;

class LibraryParser {
public:
    // Items of the parsed symbols build their children through `names`.
    LibraryParser(std::weak_ptr<NameSpaceCore> names, std::string fileName)
        : m_names(std::move(names)), m_file(std::move(fileName)) {}

    bool parse(std::string_view xml, ParsedLibrary& out, std::string& error);

private:
    std::weak_ptr<NameSpaceCore> m_names;
    std::string m_file;
};

} // namespace rt
