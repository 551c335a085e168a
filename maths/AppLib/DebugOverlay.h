// What G needs of the debug overlay: a display object it adds on top of the root and shows or
// hides, refreshed every frame tick, with the log and watch operations G passes on.
#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace AppLib {

class DebugOverlay : public rt::Sprite {
public:
    virtual void update() = 0;
    virtual void addLog(const std::string& text) = 0;
    virtual void clearLog() = 0;
    // A watched property: value reads its current text; an empty displayName takes the default.
    virtual void addWatch(const std::shared_ptr<rt::EventDispatcher>& object, const std::string& property,
                          std::function<std::string()> value, const std::string& displayName) = 0;
    // Every watch of the object without a property name, else its last-added watch of that name.
    virtual void removeWatch(const rt::EventDispatcher& object, const std::string& property) = 0;
    virtual void clearWatch() = 0;
};

} // namespace AppLib
