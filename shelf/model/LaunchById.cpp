// Launch by id and the classification of outside texts. Outside texts only ever select an existing
// entry or open an http(s) page; they never form paths or other addresses.
#include "shelf/model/LaunchById.h"

#include "runtime/core/Debug.h"

#include <algorithm>

namespace shelf {

namespace {

constexpr std::string_view separator = "://";

bool isWebAddress(std::string_view text) {
    bool scheme = text.starts_with("http://") || text.starts_with("https://");
    bool clean = std::none_of(text.begin(), text.end(), [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
    return scheme && clean && text.substr(text.find(separator) + separator.size()).size() > 0;
}

} // namespace

std::optional<int> findEntryById(std::span<const CatalogueItem> items, std::string_view id) {
    if (id.empty()) return std::nullopt;
    for (const CatalogueItem& item : items)
        if (item.ginfo.gid == id) return item.ginfo.idx;
    rt::debug("shelf: no entry has the id " + rt::quoted(id));
    return std::nullopt;
}

std::optional<std::string> invocationId(std::string_view text) {
    std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        rt::debug("shelf: invocation without \"://\" ignored: " + rt::quoted(text));
        return std::nullopt;
    }
    return std::string(text.substr(at + separator.size()));
}

QrAction handleQrText(std::string_view text, std::string_view urlschema,
                      std::span<const CatalogueItem> items) {
    QrAction action;
    std::string prefix = std::string(urlschema) + std::string(separator);
    if (text.starts_with(prefix)) {
        action.launchIdx = findEntryById(items, text.substr(prefix.size()));
        // A launched entry is not then buried under a web page of the same text, which a scheme that
        // begins with "http" would otherwise open.
        if (action.launchIdx) return action;
    }
    if (isWebAddress(text)) {
        action.webUrl = std::string(text);
    } else if (text.starts_with("http")) {
        rt::debug("shelf: QR text refused as a web address: " + rt::quoted(text));
    }
    return action;
}

const std::string& jumpId(const CatalogueEntry& current, JumpKind kind) {
    switch (kind) {
    case JumpKind::Prev:
        return current.prevg;
    case JumpKind::Next:
        return current.nextg;
    case JumpKind::Jump:
        break;
    }
    return current.jumpg;
}

} // namespace shelf
