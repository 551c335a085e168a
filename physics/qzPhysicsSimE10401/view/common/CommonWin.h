// A window made of one symbol, shown at the bottom of its container.
#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

namespace qzPhysicsSimE10401 {

class CommonWin {
public:
    // Creates the symbol under name without choosing a frame; the window keeps the container.
    CommonWin(const std::string& name, std::weak_ptr<rt::DisplayObjectContainer> container);
    virtual ~CommonWin() = default;
    CommonWin(const CommonWin&) = delete;
    CommonWin& operator=(const CommonWin&) = delete;

    // Puts the clip at index 0 of the container (once); without a container writes a debug line.
    void show();
    // Takes the clip out of the container when it is there.
    void close();

    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }

protected:
    std::shared_ptr<rt::MovieClip> _ui;
    std::weak_ptr<rt::DisplayObjectContainer> _rootContainerUI;
};

} // namespace qzPhysicsSimE10401
