/*
 * Builds clips on demand and hands out the same one for a repeated key, so a transform set on a
 * clip is still there at its next use.
 */
#include "physics/qzPhysicsSimE10401/view/book/ResourceManager.h"

#include "physics/qzPhysicsSimE10401/view/common/Util.h"

namespace qzPhysicsSimE10401 {

std::shared_ptr<rt::MovieClip> ResourceManager::getBackground(const std::string& key) {
    if (key != CITY && key != FOREST && key != GRID) return nullptr;
    return cached(key);
}

std::shared_ptr<rt::MovieClip> ResourceManager::getObject(const std::string& key) {
    if (key != FINGER && key != PENCIL) return nullptr;
    return cached(key);
}

std::shared_ptr<rt::MovieClip> ResourceManager::cached(const std::string& key) {
    auto& clip = m_clips[key];
    // A failed build leaves a null entry, so the next request tries again.
    if (!clip) clip = Util::createUI(m_prefix + "lib_" + key);
    return clip;
}

} // namespace qzPhysicsSimE10401
