/*
 * Gives each request its own loader and number, and hands the decoded picture or null to the
 * caller's callback.
 */
#include "shelf/pictures/FilePictureSource.h"

#include "runtime/core/Clock.h"

namespace shelf {

void FilePictureSource::load(const std::string& path, Done done) {
    auto loader = std::make_shared<rt::PictureLoader>(m_applicationFolder.string(), m_cache);
    std::uint64_t id = ++m_next;
    m_pending[id] = loader;
    std::weak_ptr<FilePictureSource> weak = weak_from_this();
    auto finish = [weak, id, done](std::shared_ptr<rt::BitmapData> data) {
        auto self = weak.lock();
        if (!self) return;
        auto it = self->m_pending.find(id);
        // The entry is erased on the first answer, so a second event for the same id stops here
        // and `done` is not called twice.
        if (it == self->m_pending.end()) return;
        // The loader is still dispatching this event: release it on a later turn.
        rt::Clock::current().post([loader = it->second] {});
        self->m_pending.erase(it);
        done(std::move(data));
    };
    // A shared pointer captured in the loader's own listener would keep the loader alive in a
    // cycle.
    rt::PictureLoader* raw = loader.get();
    loader->addEventListener(rt::Event::COMPLETE, [finish, raw](rt::Event&) { finish(raw->bitmapData()); });
    loader->addEventListener(rt::TextEvent::IO_ERROR, [finish](rt::Event&) { finish(nullptr); });
    loader->load(path);
}

} // namespace shelf
