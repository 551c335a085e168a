/*
 * Creates a separate loader for each request and reports its outcome through the caller's
 * callback. Both entry points get a loader from start(), which attaches the listeners, and then
 * begin the load, so no outcome can arrive unheard. The caller must keep the returned handle until
 * the callback has run.
 */
#include "shelf/launch/ModuleLoads.h"

namespace shelf {

RuntimeModuleLoads::RuntimeModuleLoads(rt::NameSpace& names, rt::ModuleLoaderSettings settings)
    : m_target(names), m_settings(std::move(settings)) {}

std::shared_ptr<rt::ModuleLoader> RuntimeModuleLoads::start(Done done) {
    auto loader = std::make_shared<rt::ModuleLoader>(m_target, m_settings);
    // The listeners hold the loader weakly: the handle alone keeps it, so dropping it abandons the load.
    std::weak_ptr<rt::ModuleLoader> weak = loader;
    loader->addEventListener(rt::Event::COMPLETE, [weak, done](rt::Event&) {
        // The size and content are read from the loader itself, so it must still exist here.
        if (auto l = weak.lock()) done(LoadedModule{l->content(), l->width(), l->height()});
    });
    loader->addEventListener(rt::TextEvent::IO_ERROR, [done](rt::Event&) { done(std::nullopt); });
    return loader;
}

ModuleLoads::Handle RuntimeModuleLoads::loadPath(const std::string& path, Done done) {
    auto loader = start(std::move(done));
    loader->load(path);
    return loader;
}

ModuleLoads::Handle RuntimeModuleLoads::loadBytes(rt::Bytes bytes, Done done) {
    auto loader = start(std::move(done));
    loader->loadBytes(std::move(bytes));
    return loader;
}

} // namespace shelf
