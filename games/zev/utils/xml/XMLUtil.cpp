/*
 * Writes XML files and edits or queries parsed documents. The queries share one path: addNode(),
 * getNode() and delNode() check the restriction kind, then matches() walks the tree through
 * collect(), which tests each element with holds(). Nodes handed back are handles into the
 * caller's document, so they are usable only while that document lives and the node has not been
 * removed.
 */
#include "games/zev/utils/xml/XMLUtil.h"

#include "runtime/core/Debug.h"

namespace zev::XMLUtil {

namespace {

// Only CHILD and ATTRIBUTE select anything; ELEMENT, TEXT and COMMENT are refused like an unknown
// word.
bool knownKind(const std::string& kind) {
    if (kind == CHILD || kind == ATTRIBUTE) return true;
    rt::debug("unknow restrictionType");
    return false;
}

// Any kind other than ATTRIBUTE is treated as CHILD here, so callers of matches() that need a
// strict kind must check it themselves.
bool holds(const pugi::xml_node& candidate, const Restriction& restriction, const std::string& kind) {
    if (kind == ATTRIBUTE) {
        auto attribute = candidate.attribute(restriction.name.c_str());
        return attribute && restriction.value == attribute.value();
    }
    pugi::xml_node only;
    // The named child must be the only one of its name: for id = 7, an element with one id child
    // holding 7 matches, but one with two id children does not, even if both hold 7.
    for (auto child : candidate.children(restriction.name.c_str())) {
        if (only) return false;
        only = child;
    }
    return only && restriction.value == only.text().get();
}

// Adds an element before descending into it, which gives document order. It descends into matches
// too, so a match nested in another is also found.
void collect(const pugi::xml_node& parent, const std::string& element, const Restriction& restriction,
             const std::string& kind, std::vector<pugi::xml_node>& out) {
    for (auto child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        if (element == child.name() && holds(child, restriction, kind)) out.push_back(child);
        collect(child, element, restriction, kind, out);
    }
}

} // namespace

// The header always goes in front, so the document text should not bring an XML declaration of its
// own.
std::string fileText(std::string_view document) {
    return std::string(XML_HEADER) + "\n" + std::string(document);
}

bool writeXMLFile(const FileUtil& files, const std::filesystem::path& folder,
                  const std::filesystem::path& relative, std::string_view document) {
    return files.writeFile(folder, relative, fileText(document));
}

bool updateXMLFile(const FileUtil& files, const std::filesystem::path& folder,
                   const std::filesystem::path& relative, std::string_view document) {
    return writeXMLFile(files, folder, relative, document);
}

bool deleteXMLFile(const FileUtil& files, const std::filesystem::path& file) {
    return files.deleteFile(file);
}

// The buffer is copied by load_buffer, so the text need not outlive the call. The mask keeps the
// doctype flag off whatever the default set contains.
pugi::xml_parse_result parse(pugi::xml_document& document, std::string_view text) {
    return document.load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_doctype,
                                pugi::encoding_utf8);
}

bool isValidXML(std::string_view text) {
    pugi::xml_document document;
    if (!parse(document, text)) return false;
    // pugixml accepts several top-level elements, so they are counted: <a/><b/> parses, yet gives
    // 2 and is not valid here.
    int elements = 0;
    for (auto child : document.children())
        if (child.type() == pugi::node_element) ++elements;
    return elements == 1;
}

std::vector<pugi::xml_node> matches(const pugi::xml_document& document, const std::string& element,
                                    const Restriction& restriction, const std::string& kind) {
    std::vector<pugi::xml_node> out;
    // The walk starts with the children of the root element, so the root itself is never a match.
    // A document without a root gives an empty list.
    collect(document.document_element(), element, restriction, kind, out);
    return out;
}

bool addNode(pugi::xml_document& document, const std::string& element, const pugi::xml_node& newElement,
             const Restriction& restriction, const std::string& kind) {
    if (!knownKind(kind)) return false;
    auto found = matches(document, element, restriction, kind);
    if (found.size() > 1) {
        rt::debug("XMLUtil::addNode: " + std::to_string(found.size()) + " elements " + rt::quoted(element) +
                  " match, so none is chosen");
        return false;
    }
    // append_copy yields a null node when it cannot append, which turns the result false.
    return !found.empty() && found.front().append_copy(newElement);
}

std::optional<std::vector<pugi::xml_node>> getNode(const pugi::xml_document& document,
                                                   const std::string& element, const Restriction& restriction,
                                                   const std::string& kind) {
    // An unknown kind and an empty search both come back as nullopt; only the debug line tells
    // them apart.
    if (!knownKind(kind)) return std::nullopt;
    auto found = matches(document, element, restriction, kind);
    if (found.empty()) return std::nullopt;
    return found;
}

bool delNode(pugi::xml_document& document, const std::string& element, const Restriction& restriction,
             const std::string& kind) {
    if (!knownKind(kind)) return false;
    auto found = matches(document, element, restriction, kind);
    // Unlike addNode(), several matches are no obstacle. The first in document order goes,
    // together with its whole subtree.
    return !found.empty() && found.front().parent().remove_child(found.front());
}

} // namespace zev::XMLUtil
