// The module's two editions: package, document class, heading font, title size and captions.
#pragma once

#include <string>
#include <string_view>

namespace qzPhysicsSimP0401 {

enum class Edition { English, Chinese };

constexpr std::string_view packageOf(Edition edition) {
    return edition == Edition::Chinese ? "qzPhysicsSimP0401_ce" : "qzPhysicsSimP0401";
}

constexpr std::string_view documentClassOf(Edition edition) {
    return edition == Edition::Chinese ? "reactorC" : "reactor";
}

// A class's name in the shared name space: the edition's package, ".", the class ("lib.highlight").
inline std::string className(Edition edition, std::string_view cls) {
    return std::string(packageOf(edition)) + "." + std::string(cls);
}

inline std::string documentClassName(Edition edition) { return className(edition, documentClassOf(edition)); }

inline std::string headFontName(Edition edition) { return std::string(packageOf(edition)) + "_HeadFont"; }

constexpr double titleSizeOf(Edition edition) { return edition == Edition::Chinese ? 18 : 17; }

// The control button's caption: what the next press does.
constexpr std::string_view captionOf(Edition edition, bool rodsDown) {
    if (edition == Edition::Chinese) return rodsDown ? "升高控制棒" : "降下控制棒";
    return rodsDown ? "control rods up" : "control rods down";
}

} // namespace qzPhysicsSimP0401
