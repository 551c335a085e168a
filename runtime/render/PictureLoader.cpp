/*
 * Turns a path into a decoded bitmap in two steps. load() resolves the path and posts a task to
 * the current Clock; finish() runs in that task, tries the cache, then reads and decodes the file.
 */
#include "runtime/render/PictureLoader.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/core/FileRead.h"
#include "runtime/render/ImageCodec.h"

#include <filesystem>

namespace rt {

void PictureLoader::load(const std::string& path) {
    m_path = path;
    m_bitmap.reset();
    std::filesystem::path p(path);
    std::string full =
        p.is_absolute() || m_baseFolder.empty() ? path : (std::filesystem::path(m_baseFolder) / p).string();
    uint64_t generation = ++m_generation;
    std::weak_ptr<int> alive = m_alive;
    Clock::current().post([this, alive, generation, full] {
        // alive is tested first, since m_generation cannot be read once the loader is gone. After
        // a second load() the first task compares 1 with 2 and does nothing.
        if (!alive.expired() && generation == m_generation) finish(full);
    });
}

void PictureLoader::finish(const std::string& fullPath) {
    if (m_cache && (m_bitmap = m_cache->find(fullPath))) {
        Event event(Event::COMPLETE);
        dispatchEvent(event);
        return;
    }
    // Whatever the path names (nothing, a folder, a device, a huge file), the load ends in one event.
    std::string error;
    auto bytes = readFileCapped(fullPath, kMaxPictureFileBytes);
    if (!bytes) {
        error = bytes.error();
    } else {
        m_bitmap = decodeImage(*bytes);
        if (!m_bitmap) error = "not a readable PNG or JPEG picture: " + rt::quoted(fullPath);
        // store() ignores a null picture, so a failed decode is not remembered.
        if (m_cache) m_cache->store(fullPath, m_bitmap);
    }
    if (!error.empty()) {
        debug("PictureLoader: " + error);
        TextEvent event(TextEvent::IO_ERROR, error);
        dispatchEvent(event);
        return;
    }
    Event event(Event::COMPLETE);
    dispatchEvent(event);
}

} // namespace rt
