// The scene manager: the design size, the running tool's root and its stage, the one current scene
// (replaced or rebuilt here), the debug overlay with its log and watch hooks, and a sound manager
// built on demand. All class-level; each tool bundle links its own copy, so each has its own G.
#pragma once

#include "maths/AppLib/DebugOverlay.h"
#include "maths/AppLib/SceneBase.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
class Stage;
} // namespace rt

namespace AppLib {

class SoundManager;

class G {
public:
    using OverlayFactory = std::function<std::shared_ptr<DebugOverlay>()>;

    // Records the size and the root (which must be on the display) and takes the root's stage. With
    // debug on, builds the overlay once (hidden, the root's top child) and listens on the stage for
    // keys and frame ticks; a later debug init reuses both. Builds no scene.
    static void init(double width, double height, const std::shared_ptr<rt::DisplayObjectContainer>& root,
                     bool debug = false);
    // Destroys the current scene, removes it when the root holds it, builds one of the class and adds
    // it at child 0 of the root. While the new one is built there is no current scene; when its
    // construction throws there stays none.
    static void switchScene(const SceneClass& cls);
    // switchScene with the current scene's own class; nothing without a current scene.
    static void resetScene();

    static std::shared_ptr<SceneBase> curScene();
    static std::shared_ptr<rt::DisplayObjectContainer> root();
    static rt::Stage* stage();
    static double width();
    static double height();
    static SoundManager& sound();

    static bool visualDebug();
    static void setVisualDebug(bool on);
    // Passed on to the overlay; nothing without one.
    static void log(const std::string& text);
    static void clearLog();
    static void watch(const std::shared_ptr<rt::EventDispatcher>& object, const std::string& property,
                      std::function<std::string()> value, const std::string& displayName = {});
    static void unwatch(const rt::EventDispatcher& object, const std::string& property = {});
    static void clearWatch();

    // How a debug init builds the overlay: a Debugger unless replaced; without one it builds none
    // (and says so).
    static void setOverlayFactory(OverlayFactory factory);
    static std::shared_ptr<DebugOverlay> overlay();

    // Lets go of the scene and the overlay once the root they were built under is gone (its document
    // was destroyed). The class-level state would otherwise hold them until the program's exit, when
    // the runtime that their objects need may already be torn down.
    static void releaseIfRootGone();

    // Forgets everything (tests run many tools in one process).
    static void resetForTests();

private:
    struct State;
    static State& state();
    static void listenOn(rt::Stage* stage);
    static void onKeyDown(unsigned keyCode);
    static void onKeyUp(unsigned keyCode);
};

} // namespace AppLib
