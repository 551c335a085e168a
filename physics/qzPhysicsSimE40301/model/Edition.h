// The module's two editions: what differs between them besides the texts (package, asset names,
// row symbol of the part list).
#pragma once

#include <string>
#include <string_view>

namespace qzPhysicsSimE40301 {

enum class Edition { English, Chinese };

constexpr std::string_view packageOf(Edition edition) {
    return edition == Edition::Chinese ? "qzPhysicsSimE40301_ce" : "qzPhysicsSimE40301";
}

// An asset's name: the English package, "_", the symbol, and "_ce" in the Chinese edition.
inline std::string assetName(Edition edition, std::string_view symbol) {
    return std::string("qzPhysicsSimE40301_") + std::string(symbol) +
           (edition == Edition::Chinese ? "_ce" : "");
}

// A class's name in the shared name space: the edition's package, ".", the class.
inline std::string className(Edition edition, std::string_view cls) {
    return std::string(packageOf(edition)) + "." + std::string(cls);
}

inline std::string rowSymbolName(Edition edition) { return assetName(edition, "ComboBox_Item"); }

} // namespace qzPhysicsSimE40301
