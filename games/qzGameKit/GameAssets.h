// A game's assets by name: every panel, pop-up and sound of a game is the asset named by the
// module's class prefix followed by the name the game gives.
#pragma once

#include <memory>
#include <string>

namespace rt {
class MovieClip;
class NameSpace;
class Sound;
} // namespace rt

namespace qzGameKit {

// The class prefix of a game package: the package and "_" ("qz_mg_b8" -> "qz_mg_b8_").
std::string classPrefixOf(const std::string& package);

class GameAssets {
public:
    GameAssets(rt::NameSpace& names, std::string classPrefix)
        : m_names(&names), m_classPrefix(std::move(classPrefix)) {}

    const std::string& classPrefix() const { return m_classPrefix; }
    std::string nameOf(const std::string& name) const { return m_classPrefix + name; }
    // A new clip of the prefixed symbol, or null with a debug line when the library has none.
    std::shared_ptr<rt::MovieClip> clip(const std::string& name) const;
    // The prefixed sound, or null with a debug line.
    std::shared_ptr<rt::Sound> sound(const std::string& name) const;

private:
    rt::NameSpace* m_names;
    std::string m_classPrefix;
};

} // namespace qzGameKit
