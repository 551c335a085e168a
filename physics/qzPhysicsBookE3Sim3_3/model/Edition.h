// The module's two editions: what differs between them besides the texts (package, asset names,
// row symbol of the lists).
#pragma once

#include <string>
#include <string_view>

namespace qzPhysicsBookE3Sim3_3 {

enum class Edition { English, Chinese };

struct EditionSettings {
    std::string_view package;
    std::string_view assetSuffix; // appended to every asset name
};

constexpr EditionSettings settingsFor(Edition edition) {
    return edition == Edition::Chinese ? EditionSettings{"qzPhysicsBookE3Sim3_3_ce", "_ce"}
                                       : EditionSettings{"qzPhysicsBookE3Sim3_3", ""};
}

// An asset's name: the English package, "_", the symbol, and the edition's suffix.
inline std::string assetName(Edition edition, std::string_view symbol) {
    return std::string("qzPhysicsBookE3Sim3_3_") + std::string(symbol) +
           std::string(settingsFor(edition).assetSuffix);
}

// The document class's name in the shared name space.
inline std::string documentClassName(Edition edition) {
    return std::string(settingsFor(edition).package) + ".Main";
}

// The row symbol of all three lists.
inline std::string rowSymbolName(Edition edition) { return assetName(edition, "ComboBox_Item"); }

} // namespace qzPhysicsBookE3Sim3_3
