// The module's two editions: what differs between them besides the texts (package, asset and class
// names, the side label's gap).
#pragma once

#include <string>
#include <string_view>

namespace qzPhysicsSimE40203 {

enum class Edition { English, Chinese };

constexpr std::string_view packageOf(Edition edition) {
    return edition == Edition::Chinese ? "qzPhysicsSimE40203_ce" : "qzPhysicsSimE40203";
}

// An asset's name: the English package, "_", the symbol, and "_ce" in the Chinese edition.
inline std::string assetName(Edition edition, std::string_view symbol) {
    return std::string("qzPhysicsSimE40203_") + std::string(symbol) +
           (edition == Edition::Chinese ? "_ce" : "");
}

// A class's name in the shared name space: the edition's package, ".", the class with its
// sub-package ("myAS.SmartLine").
inline std::string className(Edition edition, std::string_view cls) {
    return std::string(packageOf(edition)) + "." + std::string(cls);
}

inline std::string rowSymbolName(Edition edition) { return assetName(edition, "ComboBox_Item"); }

// The room between a side label and the arrow's half width: the Chinese labels are shorter.
constexpr double sideLabelGap(Edition edition) { return edition == Edition::Chinese ? 50 : 20; }

} // namespace qzPhysicsSimE40203
