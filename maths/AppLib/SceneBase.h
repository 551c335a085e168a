// The base of every tool scene: the tool's whole screen, with its dialogs on top. A scene builds
// its screen in construct(), which its scene class runs right after making it: a constructor
// cannot add children (the object is not yet shared).
#pragma once

#include "runtime/display/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace AppLib {

class SceneBase;
struct SceneClass;
template <class T> SceneClass sceneClass(std::string name);

class SceneBase : public rt::Sprite {
public:
    // Adds the dialog as the topmost child.
    virtual void addWin(const std::shared_ptr<rt::DisplayObject>& win) { addChild(win); }
    // Called by G just before it drops this scene; empty here.
    virtual void destroy() {}
    std::string className() const override { return "SceneBase"; }

protected:
    // The scene's construction steps; empty here.
    virtual void construct() {}

private:
    template <class T> friend SceneClass sceneClass(std::string name);
};

// A scene class: its dotted name and how to build one without arguments. G rebuilds a scene from
// the class it was built with, so a reset never picks up another bundle's class of the same name.
struct SceneClass {
    std::string name;
    std::function<std::shared_ptr<SceneBase>()> create;
};

template <class T> SceneClass sceneClass(std::string name) {
    return {std::move(name), [] {
                std::shared_ptr<SceneBase> scene = std::make_shared<T>();
                scene->construct();
                return scene;
            }};
}

} // namespace AppLib
