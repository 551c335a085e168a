// The cache of the pictures the screen shows: one clip per key, built on its first request. It
// belongs to one document object.
#pragma once

#include "runtime/display/MovieClip.h"

#include <map>
#include <memory>
#include <string>

namespace qzPhysicsSimE10401 {

class ResourceManager {
public:
    static constexpr const char* CITY = "city";
    static constexpr const char* FOREST = "forest";
    static constexpr const char* GRID = "grid";
    static constexpr const char* FINGER = "finger";
    static constexpr const char* PENCIL = "pencil";

    explicit ResourceManager(std::string prefixClass) : m_prefix(std::move(prefixClass)) {}

    // "city", "forest" or "grid": the cached clip, made from prefix + "lib_" + key; other keys: null.
    std::shared_ptr<rt::MovieClip> getBackground(const std::string& key);
    // "finger" or "pencil" likewise.
    std::shared_ptr<rt::MovieClip> getObject(const std::string& key);

private:
    std::shared_ptr<rt::MovieClip> cached(const std::string& key);

    std::string m_prefix;
    std::map<std::string, std::shared_ptr<rt::MovieClip>> m_clips;
};

} // namespace qzPhysicsSimE10401
