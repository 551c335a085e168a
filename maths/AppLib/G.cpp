/*
 * Holds one shared State behind static methods. init records the root and stage, and for debugging
 * creates the overlay and hooks the stage, whose key events then toggle the overlay and whose
 * frame ticks update it. switchScene replaces the scene beneath that overlay. Log and watch calls
 * are forwarded and dropped while there is no overlay, so a debug init has to come before them.
 */
#include "maths/AppLib/G.h"

#include "maths/AppLib/Debugger.h"
#include "maths/AppLib/SoundManager.h"
#include "runtime/core/Debug.h"
#include "runtime/core/ListenerOwner.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace AppLib {

namespace {
constexpr unsigned CONTROL_KEY = 17;
constexpr unsigned BACKQUOTE_KEY = 192;
} // namespace

// The root and stage are held weakly, so this state never keeps a display tree alive; the scene,
// overlay and sound manager are owned here.
struct G::State {
    double width{0};
    double height{0};
    std::weak_ptr<rt::DisplayObjectContainer> root;
    std::weak_ptr<rt::DisplayObject> stage;
    std::shared_ptr<SceneBase> scene;
    SceneClass sceneClass;
    std::unique_ptr<SoundManager> sound;
    bool visualDebug{false};
    std::shared_ptr<DebugOverlay> overlay;
    OverlayFactory overlayFactory{[] { return std::shared_ptr<DebugOverlay>(Debugger::create()); }};
    // The stage the overlay's listeners are on, and their owner.
    std::weak_ptr<rt::DisplayObject> listenedStage;
    std::unique_ptr<rt::ListenerOwner> listeners;
    int keyArr[2]{0, 0};
};

G::State& G::state() {
    static State s;
    return s;
}

void G::init(double width, double height, const std::shared_ptr<rt::DisplayObjectContainer>& root,
             bool debug) {
    State& s = state();
    s.width = width;
    s.height = height;
    s.root = root;
    rt::Stage* stage = root ? root->stage() : nullptr;
    s.stage = stage ? stage->self() : std::shared_ptr<rt::DisplayObject>();
    // A later init without debug leaves an existing overlay and its listeners as they are.
    if (!debug) return;
    if (!s.overlay) {
        if (!s.overlayFactory) {
            rt::debug("G.init: debug asked for, but no debug overlay is built in");
            return;
        }
        s.overlay = s.overlayFactory();
        // setVisualDebug may have been called before there was an overlay; the remembered flag is
        // applied here.
        s.overlay->setVisible(s.visualDebug);
    }
    // addChild puts the overlay on top. Under a new root it is moved there, while under the same
    // root its place is left alone.
    if (root && s.overlay->parent() != root.get()) root->addChild(s.overlay);
    listenOn(stage);
}

void G::listenOn(rt::Stage* stage) {
    State& s = state();
    auto current = s.listenedStage.lock();
    // A destroyed stage locks to null, so it counts as a different stage from any live one and the
    // listeners are attached afresh. The same stage returns early, which keeps a repeated init
    // from doubling them.
    if (current.get() == stage) return;
    // A new owner drops every listener of the old stage.
    s.listeners = std::make_unique<rt::ListenerOwner>();
    s.listenedStage.reset();
    if (!stage) return;
    s.listenedStage = stage->self();
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, *s.listeners, [](rt::Event& e) {
        if (auto* key = dynamic_cast<rt::KeyboardEvent*>(&e)) onKeyDown(key->keyCode());
    });
    stage->addEventListener(rt::KeyboardEvent::KEY_UP, *s.listeners, [](rt::Event& e) {
        if (auto* key = dynamic_cast<rt::KeyboardEvent*>(&e)) onKeyUp(key->keyCode());
    });
    stage->addEventListener(rt::Event::ENTER_FRAME, *s.listeners, [](rt::Event&) {
        // The local shared pointer keeps the overlay alive through update even if the state lets
        // go of it meanwhile.
        if (auto overlay = state().overlay) overlay->update();
    });
}

void G::onKeyDown(unsigned keyCode) {
    State& s = state();
    if (!s.overlay) return;
    if (keyCode == CONTROL_KEY)
        s.keyArr[0] = 1;
    else if (keyCode == BACKQUOTE_KEY)
        s.keyArr[1] = 1;
}

void G::onKeyUp(unsigned keyCode) {
    State& s = state();
    if (!s.overlay) return;
    // Tested before the released key is cleared, so the chord toggles on release. With both keys
    // down, letting go of backquote toggles and clears its slot; letting go of control afterwards
    // finds only one slot set and does nothing.
    if (s.keyArr[0] == 1 && s.keyArr[1] == 1) setVisualDebug(!s.visualDebug);
    if (keyCode == CONTROL_KEY)
        s.keyArr[0] = 0;
    else if (keyCode == BACKQUOTE_KEY)
        s.keyArr[1] = 0;
}

void G::switchScene(const SceneClass& cls) {
    State& s = state();
    auto root = s.root.lock();
    // Moving the pointer out empties the state first, so curScene already returns null while the
    // old scene runs destroy. The local keeps the scene alive until it has been taken off the
    // root.
    if (auto old = std::move(s.scene)) {
        old->destroy();
        if (root && old->parent() == root.get()) root->removeChild(old);
    }
    s.scene = nullptr;
    auto scene = cls.create();
    // The scene and its class are recorded before the scene joins the root, so code that runs on
    // being added can already find it through curScene. Index 0 puts it beneath the overlay.
    s.scene = scene;
    s.sceneClass = cls;
    if (root && scene) root->addChildAt(scene, 0);
}

void G::resetScene() {
    State& s = state();
    if (!s.scene) return;
    // A copy, because switchScene takes a reference and assigns the very field it would otherwise
    // refer to.
    const SceneClass cls = s.sceneClass;
    switchScene(cls);
}

std::shared_ptr<SceneBase> G::curScene() { return state().scene; }

std::shared_ptr<rt::DisplayObjectContainer> G::root() { return state().root.lock(); }

// Null once the stage is gone or when none was recorded. The raw pointer does not keep the stage
// alive, so callers should not store it.
rt::Stage* G::stage() { return dynamic_cast<rt::Stage*>(state().stage.lock().get()); }

double G::width() { return state().width; }

double G::height() { return state().height; }

SoundManager& G::sound() {
    State& s = state();
    if (!s.sound) s.sound = std::make_unique<SoundManager>();
    return *s.sound;
}

bool G::visualDebug() { return state().visualDebug; }

void G::setVisualDebug(bool on) {
    State& s = state();
    s.visualDebug = on;
    if (s.overlay) s.overlay->setVisible(on);
}

void G::log(const std::string& text) {
    if (auto overlay = state().overlay) overlay->addLog(text);
}

void G::clearLog() {
    if (auto overlay = state().overlay) overlay->clearLog();
}

void G::watch(const std::shared_ptr<rt::EventDispatcher>& object, const std::string& property,
              std::function<std::string()> value, const std::string& displayName) {
    if (auto overlay = state().overlay) overlay->addWatch(object, property, std::move(value), displayName);
}

void G::unwatch(const rt::EventDispatcher& object, const std::string& property) {
    if (auto overlay = state().overlay) overlay->removeWatch(object, property);
}

void G::clearWatch() {
    if (auto overlay = state().overlay) overlay->clearWatch();
}

void G::setOverlayFactory(OverlayFactory factory) { state().overlayFactory = std::move(factory); }

std::shared_ptr<DebugOverlay> G::overlay() { return state().overlay; }

void G::releaseIfRootGone() {
    State& s = state();
    // A root that was never set counts as expired too. The size, scene class, sound manager and
    // overlay factory survive this call.
    if (!s.root.expired()) return;
    s.listeners.reset();
    s.scene.reset();
    s.overlay.reset();
}

void G::resetForTests() {
    State& s = state();
    // The listeners go first, so none is still attached while the assignment below releases the
    // scene and the overlay. That assignment also restores the default overlay factory.
    s.listeners.reset();
    s = State{};
}

} // namespace AppLib
