// A game's assets by name; see GameAssets.h.
#include "games/qzGameKit/GameAssets.h"

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MovieClip.h"
#include "runtime/sound/Sound.h"

namespace qzGameKit {

// Assets are made by prefixed name: the name space is asked first whether it has the symbol, and
// when nothing is made the result is null with a debug line, so callers must test it.
std::string classPrefixOf(const std::string& package) { return package + "_"; }

std::shared_ptr<rt::MovieClip> GameAssets::clip(const std::string& name) const {
    const std::string full = nameOf(name);
    auto made = m_names->has(full) ? m_names->create<rt::MovieClip>(full) : nullptr;
    if (!made) rt::debug("game: no clip " + rt::quoted(full) + " in the library");
    return made;
}

std::shared_ptr<rt::Sound> GameAssets::sound(const std::string& name) const {
    const std::string full = nameOf(name);
    // The cast makes the result null as well when the asset of that name is no rt::Sound.
    auto made =
        m_names->has(full) ? std::dynamic_pointer_cast<rt::Sound>(m_names->createSound(full)) : nullptr;
    if (!made) rt::debug("game: no sound " + rt::quoted(full) + " in the library");
    return made;
}

} // namespace qzGameKit
