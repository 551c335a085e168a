// The suite's XML data files and queries: files are the header, one line feed and the document
// text; elements below the root are selected by name and by one child's text or one attribute's
// value. Parsing never reads a document type declaration or an external entity.
#pragma once

#include "games/zev/utils/file/FileUtil.h"

#include <pugixml.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev {

inline constexpr const char* XML_HEADER = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

struct Restriction {
    std::string name;
    std::string value;
};

namespace XMLUtil {
inline constexpr const char* CHILD = "child";
inline constexpr const char* ATTRIBUTE = "attribute";
inline constexpr const char* ELEMENT = "element";
inline constexpr const char* TEXT = "text";
inline constexpr const char* COMMENT = "comment";

// The file's whole text: the header, a line feed and the document text.
std::string fileText(std::string_view document);
// Both write the file whole through writeFile in its default mode.
bool writeXMLFile(const FileUtil& files, const std::filesystem::path& folder,
                  const std::filesystem::path& relative, std::string_view document = {});
bool updateXMLFile(const FileUtil& files, const std::filesystem::path& folder,
                   const std::filesystem::path& relative, std::string_view document = {});
bool deleteXMLFile(const FileUtil& files, const std::filesystem::path& file);

// Parses without a document type declaration; a failure's reason otherwise.
pugi::xml_parse_result parse(pugi::xml_document& document, std::string_view text);
// A successful parse with exactly one element child of the document.
bool isValidXML(std::string_view text);

// Elements named `element` below the root whose restriction holds, in document order.
std::vector<pugi::xml_node> matches(const pugi::xml_document& document, const std::string& element,
                                    const Restriction& restriction, const std::string& kind);
// Appends a copy of the new element to the one match; false for none or several.
bool addNode(pugi::xml_document& document, const std::string& element, const pugi::xml_node& newElement,
             const Restriction& restriction, const std::string& kind = CHILD);
// The matches, or none when nothing matches.
std::optional<std::vector<pugi::xml_node>> getNode(const pugi::xml_document& document,
                                                   const std::string& element, const Restriction& restriction,
                                                   const std::string& kind = CHILD);
// Removes the first match only.
bool delNode(pugi::xml_document& document, const std::string& element, const Restriction& restriction,
             const std::string& kind = CHILD);
} // namespace XMLUtil

} // namespace zev
