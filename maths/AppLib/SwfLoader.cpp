/*
 * Works through the list one module at a time: the constructor calls loadNext, and each completed
 * load raises the count and calls it again until the list is used up. A failure is passed on
 * without another loadNext, which ends the chain.
 */
#include "maths/AppLib/SwfLoader.h"

#include "runtime/core/Clock.h"

namespace AppLib {

SwfLoader::SwfLoader(std::vector<rt::Bytes> loadList, rt::ModuleTarget& target,
                     rt::ModuleLoaderSettings settings)
    : m_loadList(std::move(loadList)), m_target(target), m_settings(std::move(settings)) {
    loadNext();
}

void SwfLoader::loadNext() {
    std::weak_ptr<int> alive = m_alive;
    if (m_loadedCount >= m_loadList.size()) {
        // Posted because an empty list gets here inside the constructor, before the caller can add
        // a listener; the weak flag covers a loader destroyed before that turn.
        rt::Clock::current().post([this, alive] {
            if (!alive.expired()) dispatchEvent(rt::Event(rt::Event::COMPLETE));
        });
        return;
    }
    // The finished loader is let go on a later turn, outside its own dispatch.
    if (auto finished = std::move(m_loader)) rt::Clock::current().post([finished] {});
    m_loader = std::make_shared<rt::ModuleLoader>(m_target, m_settings);
    m_loader->addEventListener(rt::Event::COMPLETE, *this, [this](rt::Event&) {
        ++m_loadedCount;
        loadNext();
    });
    m_loader->addEventListener(rt::TextEvent::IO_ERROR, *this, [this](rt::Event& e) {
        auto* error = dynamic_cast<rt::TextEvent*>(&e);
        dispatchEvent(rt::TextEvent(rt::TextEvent::IO_ERROR, error ? error->text() : "module load failed"));
    });
    m_loader->loadBytes(m_loadList[m_loadedCount]);
}

} // namespace AppLib
