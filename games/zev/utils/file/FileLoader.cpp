/*
 * Loads a module file and puts its document into a display container. loadByLoader() posts the
 * read, readBytes() hands the bytes to a module loader held in m_load, and that loader's events
 * lead to place() and COMPLETE or to IO_ERROR. removeItem() undoes it all: display objects,
 * listeners and the load itself. The container, the handlers and the placing mode are read from
 * members when needed, so they must be set before the step that uses them. m_inLoaderEvent marks
 * the time in which m_load must not be destroyed at once.
 */
#include "games/zev/utils/file/FileLoader.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/core/FileRead.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/modules/StandardFactories.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace zev {

// The target refers to names and the loader to the target, so they have to be constructed in that
// order.
FileLoader::Load::Load(rt::NameSpace& shared, const rt::ModuleLoaderSettings& settings)
    : names(rt::NameSpace::ChildOf{shared}), target(names), loader(target, settings) {
    // Installed on the child, the text-field hook finds the module's own fonts as well.
    rt::installStandardFactories(names);
}

FileLoader::FileLoader(rt::NameSpace& shared, rt::ModuleLoaderSettings settings)
    : m_shared(shared), m_settings(std::move(settings)) {}

FileLoader::~FileLoader() {
    // The posted read captures this, so one still waiting must not outlive the object. A task of 0
    // means none is waiting, and the clock may already be gone at shutdown.
    if (m_readTask != 0 && rt::Clock::installed()) rt::Clock::current().cancel(m_readTask);
}

// Registers the handlers set at this moment; one set later is not picked up. The ids are kept so
// that removeItem() can take them off again.
void FileLoader::addFileLoaderEventLister() {
    if (m_ioErrorHandler)
        m_ownCallbacks.push_back(addEventListener(rt::TextEvent::IO_ERROR, m_ioErrorHandler));
    if (m_completeHandler) m_ownCallbacks.push_back(addEventListener(rt::Event::COMPLETE, m_completeHandler));
}

void FileLoader::loadByLoader(const std::string& path) {
    m_readTask = rt::Clock::current().post([this, path] {
        m_readTask = 0;
        readBytes(path);
    });
}

void FileLoader::readBytes(const std::string& path) {
    fs::path file(path);
    // With no application folder set, a relative path is left to the process's working directory.
    if (file.is_relative() && !m_settings.applicationFolder.empty())
        file = m_settings.applicationFolder / file;
    auto bytes = rt::readFileCapped(file, rt::kMaxBundleFileBytes);
    if (!bytes) {
        rt::debug("IO Error");
        signalIoError("cannot read module file " + rt::quoted(path) + " (" + bytes.error() + ")");
        return;
    }
    // The file is read in one go, so the loaded and total sizes in this progress line are the same
    // number.
    rt::debug("载入中:" + std::to_string(bytes->size()) + "/" + std::to_string(bytes->size()));
    // A new Load gives the module its own child name space. Both listeners are added before
    // loadBytes(), so an event raised during that call is not missed.
    m_load = std::make_shared<Load>(m_shared, m_settings);
    m_load->loader.addEventListener(rt::Event::COMPLETE, *this, [this](rt::Event&) { onModuleComplete(); });
    m_load->loader.addEventListener(rt::TextEvent::IO_ERROR, *this,
                                    [this](rt::Event& e) { onModuleError(e); });
    m_load->loader.loadBytes(std::move(*bytes));
}

void FileLoader::onModuleError(rt::Event& event) {
    auto* text = dynamic_cast<rt::TextEvent*>(&event);
    std::string reason = text ? text->text() : std::string("the module cannot be loaded");
    // The flag goes up before unload(), which then postpones destroying the loader whose event is
    // being handled. The reason was copied out of the event beforehand.
    m_inLoaderEvent = true;
    unload();
    signalIoError(reason);
    m_inLoaderEvent = false;
}

void FileLoader::onModuleComplete() {
    m_inLoaderEvent = true;
    // Placing comes first, so COMPLETE listeners find the document already in the container. A
    // listener may call removeItem() here; the flag keeps the loader alive until its event is
    // over.
    place();
    dispatchEvent(rt::Event(rt::Event::COMPLETE));
    m_inLoaderEvent = false;
}

void FileLoader::place() {
    auto document = m_load->loader.content();
    if (!m_container) {
        rt::debug("FileLoader: no container set, so the module is not placed");
        return;
    }
    // With the holder, a sprite stands between container and document and is what removeItem()
    // takes out. Without it, the document is a direct child and is remembered in m_content.
    if (m_attachLoaderAsChild) {
        m_load->holder = std::make_shared<rt::Sprite>();
        m_load->holder->addChild(document);
        m_container->addChild(m_load->holder);
    } else {
        m_content = document;
        m_container->addChild(document);
    }
    // The container is remembered together with the listener's id, because the id can only be
    // removed from the dispatcher that issued it.
    if (m_removeChildEvent)
        m_removalListener = {
            m_container,
            m_container->addEventListener(*m_removeChildEvent, *this, [this](rt::Event&) { removeItem(); })};
}

void FileLoader::removeItem() {
    rt::debug("removeItem");
    // Fetched before unload() empties m_load, so the clip can still be stopped below.
    auto document = m_load ? m_load->loader.content() : m_content;
    // A null object, or one that has no parent any more, is passed over.
    auto takeOut = [](const std::shared_ptr<rt::DisplayObject>& object) {
        if (auto* parent = object ? object->parent() : nullptr) parent->removeChild(object);
    };
    if (m_attachLoaderAsChild) {
        if (m_load) takeOut(m_load->holder);
    } else if (m_content) {
        takeOut(m_content);
        if (auto* emptied = dynamic_cast<rt::DisplayObjectContainer*>(m_content.get()))
            while (emptied->numChildren() > 0)
                emptied->removeChildAt(0);
    }
    if (auto* clip = dynamic_cast<rt::MovieClip*>(document.get())) clip->stop();

    if (auto target = m_removalListener.target.lock()) target->removeEventListener(m_removalListener.id);
    m_removalListener = {};
    // After this the complete and error handlers stay silent until addFileLoaderEventLister() is
    // called again.
    for (rt::ListenerId id : m_ownCallbacks)
        removeEventListener(id);
    m_ownCallbacks.clear();
    unload();
    removeEvent();
}

void FileLoader::unload() {
    // Moving leaves m_load null at once, so a second unload() finds nothing to do.
    auto load = std::move(m_load);
    // Inside the module loader's own event the loader is still at work: it goes a turn later.
    if (load && m_inLoaderEvent) rt::Clock::current().post([load] {});
}

void FileLoader::signalIoError(const std::string& reason) {
    rt::debug("FileLoader: " + reason);
    dispatchEvent(rt::TextEvent(rt::TextEvent::IO_ERROR, reason));
}

void FileLoader::registerEvent(const HashMap<EventRegistration>& map) {
    // The stored map serves removeEvent() as the sign that there is something to remove. A second
    // call replaces the map but adds to m_registered, so one removeEvent() clears the listeners of
    // both.
    m_eventList = map;
    for (const MapKey& key : map.keys()) {
        const EventRegistration entry = *map.get(key);
        if (!key.isText() || !entry.listener) {
            rt::debug("FileLoader: a registration needs an event type and a listener");
            continue;
        }
        // Any target text other than TARGET_CONTAINER means the content. place() sets m_content
        // only when it adds the document directly, so such entries have to be registered after
        // that.
        std::shared_ptr<rt::EventDispatcher> target = entry.target == TARGET_CONTAINER
                                                          ? std::shared_ptr<rt::EventDispatcher>(m_container)
                                                          : std::shared_ptr<rt::EventDispatcher>(m_content);
        if (!target) {
            rt::debug("FileLoader: no " + entry.target + " target for " + rt::quoted(key.text()));
            continue;
        }
        EventListener listener = entry.listener;
        // The listener is captured by copy because entry ends with this pass of the loop.
        rt::ListenerId id = target->addEventListener(
            key.text(), *this, [listener](rt::Event& e) { (*listener)(e); },
            entry.useCapture ? rt::Phase::Capture : rt::Phase::Bubble);
        m_registered.push_back({target, id});
    }
}

void FileLoader::removeEvent() {
    if (!m_eventList) return;
    // Targets are not kept alive by this list; one that is already gone took its listeners with it
    // and is skipped.
    for (const Registered& r : m_registered)
        if (auto target = r.target.lock()) target->removeEventListener(r.id);
    m_registered.clear();
    m_eventList.reset();
}

} // namespace zev
