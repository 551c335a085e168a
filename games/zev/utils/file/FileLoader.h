// Loads an activity module from its file into a name space of its own, a child of the shared one,
// places its document (or a holder around it) into a container, and takes it out and unloads it
// again when the container signals the event the caller names.
//
// The file is read whole on a later turn and the module loaded from its bytes, so its signature is
// always checked. A file that cannot be read, bytes that hold no loadable module and bytes that fail
// the check all reach the input/output-error callback, and nothing is placed.
#pragma once

#include "games/zev/utils/hashmap/HashMap.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/modules/ModuleLoader.h"
#include "runtime/modules/NameSpaceModuleTarget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zev {

// A listener of a registration: a shared handle, so that two registrations compare by identity.
using EventListener = std::shared_ptr<const std::function<void(rt::Event&)>>;
template <class F> EventListener eventListener(F&& body) {
    return std::make_shared<const std::function<void(rt::Event&)>>(std::forward<F>(body));
}

// One entry of a registration map, whose key is the event type: the target kind
// (FileLoader::TARGET_CONTAINER for the container, any other text for the content), the listener
// and the capture flag.
struct EventRegistration {
    std::string target;
    EventListener listener;
    bool useCapture{false};
    friend bool operator==(const EventRegistration&, const EventRegistration&) = default;
};

class FileLoader : public rt::EventDispatcher {
public:
    static constexpr const char* TARGET_CONTAINER = "container";
    static constexpr const char* TARGET_LOADERINFO = "loaderinfo";

    // Modules load into children of `shared`; a relative path is read from the settings'
    // application folder, and the module verifies against the settings' publisher key.
    FileLoader(rt::NameSpace& shared, rt::ModuleLoaderSettings settings);
    ~FileLoader() override;
    FileLoader(const FileLoader&) = delete;
    FileLoader& operator=(const FileLoader&) = delete;

    const std::shared_ptr<rt::DisplayObjectContainer>& container() const { return m_container; }
    void setContainer(std::shared_ptr<rt::DisplayObjectContainer> container) {
        m_container = std::move(container);
    }
    bool attachLoaderAsChild() const { return m_attachLoaderAsChild; }
    void setAttachLoaderAsChild(bool on) { m_attachLoaderAsChild = on; }
    const std::optional<std::string>& removeChildEvent() const { return m_removeChildEvent; }
    void setRemoveChildEvent(std::optional<std::string> type) { m_removeChildEvent = std::move(type); }
    void setIoErrorHandler(rt::EventHandler handler) { m_ioErrorHandler = std::move(handler); }
    void setCompleteHandler(rt::EventHandler handler) { m_completeHandler = std::move(handler); }

    // The module loader, from the moment the bytes are in until the module is removed; null otherwise.
    const rt::ModuleLoader* loader() const { return m_load ? &m_load->loader : nullptr; }
    // The document in content mode once placed; null in attach mode, where the loader holds it.
    const std::shared_ptr<rt::DisplayObject>& getContent() const { return m_content; }
    std::string getContentName() const { return m_content ? m_content->name() : std::string(); }
    const std::optional<HashMap<EventRegistration>>& eventList() const { return m_eventList; }

    // Listens with each callback that is set on this loader's "ioError" and "complete".
    void addFileLoaderEventLister();
    // Starts reading the module file; everything after happens on later turns.
    void loadByLoader(const std::string& path);

    // Registers each entry's listener, in the map's order, on its target with its capture flag.
    void registerEvent(const HashMap<EventRegistration>& map);
    // Undoes the registrations of the map registered last; nothing without one.
    void removeEvent();

private:
    // One loaded module: its name space, the target over it, its loader and, in attach mode, the
    // holder around its document. Dropping it takes the module's names away.
    struct Load {
        Load(rt::NameSpace& shared, const rt::ModuleLoaderSettings& settings);
        rt::NameSpace names;
        rt::NameSpaceModuleTarget target;
        rt::ModuleLoader loader;
        std::shared_ptr<rt::DisplayObjectContainer> holder;
    };
    struct Registered {
        std::weak_ptr<rt::EventDispatcher> target;
        rt::ListenerId id{0};
    };

    void readBytes(const std::string& path);
    void onModuleComplete();
    void onModuleError(rt::Event& event);
    void place();
    void removeItem();
    void unload();
    void signalIoError(const std::string& reason);

    rt::NameSpace& m_shared;
    rt::ModuleLoaderSettings m_settings;
    std::shared_ptr<rt::DisplayObjectContainer> m_container;
    bool m_attachLoaderAsChild{false};
    std::optional<std::string> m_removeChildEvent;
    rt::EventHandler m_ioErrorHandler;
    rt::EventHandler m_completeHandler;
    std::optional<HashMap<EventRegistration>> m_eventList;

    std::shared_ptr<Load> m_load;
    std::shared_ptr<rt::DisplayObject> m_content;
    std::vector<rt::ListenerId> m_ownCallbacks;
    std::vector<Registered> m_registered;
    Registered m_removalListener;
    std::uint64_t m_readTask{0};
    bool m_inLoaderEvent{false}; // inside the module loader's own dispatch, which must outlive it
};

} // namespace zev
