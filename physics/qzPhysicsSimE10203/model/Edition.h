// The module's two editions: what differs between them besides the art (package, asset names, the
// check-box symbols).
#pragma once

#include <string>
#include <string_view>

namespace qzPhysicsSimE10203 {

enum class Edition { English, Chinese };

constexpr std::string_view packageOf(Edition edition) {
    return edition == Edition::Chinese ? "qzPhysicsSimE10203_ce" : "qzPhysicsSimE10203";
}

constexpr std::string_view suffixOf(Edition edition) { return edition == Edition::Chinese ? "_ce" : ""; }

// An asset's name: the English package, "_", the symbol, and "_ce" in the Chinese edition.
inline std::string assetName(Edition edition, std::string_view symbol) {
    return std::string("qzPhysicsSimE10203_") + std::string(symbol) + std::string(suffixOf(edition));
}

// A check-box symbol joins the package and the symbol without "_": number 1 for the epicycle and
// deferent boxes, 2 for the trail boxes.
inline std::string checkBoxSymbol(Edition edition, int number) {
    return "qzPhysicsSimE10203SCheckBox" + std::to_string(number) + std::string(suffixOf(edition));
}

// A class's name in the shared name space: the edition's package, ".", the class.
inline std::string className(Edition edition, std::string_view cls) {
    return std::string(packageOf(edition)) + "." + std::string(cls);
}

} // namespace qzPhysicsSimE10203
