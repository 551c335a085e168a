// The module's two editions: what differs between them (package, asset and class names).
#pragma once

#include <string>
#include <string_view>

namespace qzPhysicsBookE4Sim2_2 {

enum class Edition { English, Chinese };

constexpr std::string_view packageOf(Edition edition) {
    return edition == Edition::Chinese ? "qzPhysicsBookE4Sim2_2_ce" : "qzPhysicsBookE4Sim2_2";
}

// A class's name in the shared name space: the edition's package, ".", the class.
inline std::string className(Edition edition, std::string_view cls) {
    return std::string(packageOf(edition)) + "." + std::string(cls);
}

// The sound of point n (1 to 16): "qzPhysicsBookE4Sim2_2_Sound" n, and "_ce" in the Chinese edition.
inline std::string toneName(Edition edition, unsigned n) {
    return "qzPhysicsBookE4Sim2_2_Sound" + std::to_string(n) + (edition == Edition::Chinese ? "_ce" : "");
}

} // namespace qzPhysicsBookE4Sim2_2
