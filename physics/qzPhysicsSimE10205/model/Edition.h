// The module's two editions: what differs between them besides the art (package, asset and class
// names).
#pragma once

#include <string>
#include <string_view>

namespace qzPhysicsSimE10205 {

enum class Edition { English, Chinese };

constexpr std::string_view packageOf(Edition edition) {
    return edition == Edition::Chinese ? "qzPhysicsSimE10205_ce" : "qzPhysicsSimE10205";
}

constexpr std::string_view suffixOf(Edition edition) { return edition == Edition::Chinese ? "_ce" : ""; }

// An asset's name: the English package, "_", the symbol, and "_ce" in the Chinese edition. The
// orbit view's symbols and its sound carry no prefix or suffix (OrbitAssets.h).
inline std::string assetName(Edition edition, std::string_view symbol) {
    return std::string("qzPhysicsSimE10205_") + std::string(symbol) + std::string(suffixOf(edition));
}

// A class's name in the shared name space: the edition's package, ".", the class.
inline std::string className(Edition edition, std::string_view cls) {
    return std::string(packageOf(edition)) + "." + std::string(cls);
}

} // namespace qzPhysicsSimE10205
