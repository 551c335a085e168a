// The module's two editions: what differs between them besides the art (package, asset names, the
// highlight of the chosen body's label).
#pragma once

#include <string>
#include <string_view>

namespace qzPhysicsSimE10302 {

enum class Edition { English, Chinese };

constexpr std::string_view packageOf(Edition edition) {
    return edition == Edition::Chinese ? "qzPhysicsSimE10302_ce" : "qzPhysicsSimE10302";
}

constexpr std::string_view suffixOf(Edition edition) { return edition == Edition::Chinese ? "_ce" : ""; }

// An asset's name: the English package, "_", the symbol, and "_ce" in the Chinese edition.
inline std::string assetName(Edition edition, std::string_view symbol) {
    return std::string("qzPhysicsSimE10302_") + std::string(symbol) + std::string(suffixOf(edition));
}

// A class's name in the shared name space: the edition's package, ".", the class.
inline std::string className(Edition edition, std::string_view cls) {
    return std::string(packageOf(edition)) + "." + std::string(cls);
}

// The face of the Chinese highlight: the heavy CJK font of the Chinese library has this family.
constexpr std::string_view HIGHLIGHT_FACE = "MHeiHK-Xbold";

// The chosen body's label: its plain text in bold (English) or in the heavy face alone (Chinese).
inline std::string highlightMarkup(Edition edition, std::string_view plain) {
    if (edition == Edition::Chinese)
        return "<font face='" + std::string(HIGHLIGHT_FACE) + "'>" + std::string(plain) + "</font>";
    return "<b>" + std::string(plain) + "</b>";
}

} // namespace qzPhysicsSimE10302
