// Starting entries by id: invocation texts, scanned QR texts and the three jumps.
#pragma once

#include "shelf/model/CatalogueItem.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace shelf {

// Catalogue position of the first entry whose "gid" equals `id` exactly. The empty id names no entry.
std::optional<int> findEntryById(std::span<const CatalogueItem> items, std::string_view id);

// The id an invocation text names: the text after its first "://", whatever the scheme. A text
// without "://" names none.
std::optional<std::string> invocationId(std::string_view text);

// What a scanned QR text does. At most one of the two is set.
struct QrAction {
    std::optional<int> launchIdx;      // launch the entry at this catalogue position
    std::optional<std::string> webUrl; // open this address in the web view, with the history button
};

// A text that begins with `urlschema` + "://" (exact case) launches the entry its id names; one that
// names no entry, like any other text, opens in the web view when it is an "http://" or "https://"
// address without control characters; everything else does nothing.
QrAction handleQrText(std::string_view text, std::string_view urlschema,
                      std::span<const CatalogueItem> items);

enum class JumpKind { Jump, Prev, Next };

// The id `gojump()`, `goprev()` or `gonext()` looks for: the current entry's "jump", "prev" or "next".
const std::string& jumpId(const CatalogueEntry& current, JumpKind kind);

} // namespace shelf
