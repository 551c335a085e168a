// Both passes over the catalogue, built on pugixml.
#include "shelf/model/CatalogueReader.h"

#include "runtime/core/Debug.h"
#include "runtime/core/FileRead.h"

#include <pugixml.hpp>

namespace shelf {

namespace {

// Parses a copy of the text; an unusable document yields an empty root and a debug line.
pugi::xml_node parseRoot(pugi::xml_document& doc, std::string_view xml, const char* pass) {
    pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // After a failed parse pugixml may keep a partial tree in doc; returning an empty node keeps
    // both passes from reading half a catalogue.
    if (!result) {
        rt::debug(std::string("shelf: catalogue unreadable (") + pass + "): " + result.description() +
                  " at offset " + std::to_string(result.offset));
        return {};
    }
    pugi::xml_node root = doc.document_element();
    if (!root) rt::debug(std::string("shelf: catalogue has no root element (") + pass + ")");
    return root;
}

// Returns a copy, so the settings and entries outlive the document they were read from.
std::string text(const pugi::xml_node& node, const char* name) {
    return node.attribute(name).value(); // a missing attribute reads as ""
}

} // namespace

std::optional<std::string> readCatalogueText(const std::filesystem::path& file) {
    // The cap is 16 << 20, or 16,777,216 bytes.
    auto text = rt::readTextFileCapped(file, kMaxCatalogueBytes);
    if (!text) {
        rt::debug("shelf: catalogue " + rt::quoted(file.string()) +
                  " is not a readable file: " + text.error());
        return std::nullopt;
    }
    // Moves the text out, sparing a second copy of a possibly large file.
    return std::move(*text);
}

CatalogueSettings readCatalogueSettings(std::string_view xml) {
    // Must outlive root, which is only a handle into this document's tree.
    pugi::xml_document doc;
    pugi::xml_node root = parseRoot(doc, xml, "settings");
    CatalogueSettings s;
    // An empty root leaves every setting empty, so needsDelivery() is then false.
    if (!root) return s;
    s.kestrovauid = text(root, "kestrovauid");
    s.useqr = text(root, "qrenabled");
    s.hasobb = text(root, "hasobb");
    s.pubkey = text(root, "pubkey");
    s.version = text(root, "version");
    s.size = text(root, "size");
    s.welcomeback = text(root, "welcomeback");
    s.welcomemid = text(root, "welcomemid");
    s.urlschema = text(root, "urlschema");
    s.welcomepage = text(root, "welcomepage");
    return s;
}

std::vector<CatalogueItem> readCatalogueEntries(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_node root = parseRoot(doc, xml, "entries");
    std::vector<CatalogueItem> items;
    if (!root) return items;
    int i = 0;
    // Visits direct children only; elements nested inside an entry are not entries.
    for (pugi::xml_node node : root.children()) {
        // Text and CDATA directly under the root are nodes too and would otherwise become blank
        // entries.
        if (node.type() != pugi::node_element) continue;
        CatalogueItem item;
        item.thumbnail = text(node, "thumbnail");
        item.gname = text(node, "gname");
        CatalogueEntry& e = item.ginfo;
        e.img = text(node, "image");
        e.obj = text(node, "obj");
        e.desc = text(node, "desc");
        e.gid = text(node, "gid");
        // Counts elements only: for an element, some loose text and another element, the indexes
        // are 0 and 1. Each therefore equals the item's position in the returned vector.
        e.idx = i++;
        e.cls1 = text(node, "cls1");
        e.cls2 = text(node, "cls2");
        e.gtype = text(node, "gametype");
        e.prevg = text(node, "prev");
        e.nextg = text(node, "next");
        e.param = text(node, "param");
        e.jumpg = text(node, "jump");
        e.hideback = text(node, "hideback");
        // e refers into item, so every field must be filled before this move.
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace shelf
