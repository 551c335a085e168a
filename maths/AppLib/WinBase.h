// The window behaviour of every dialog: an optional backdrop over the design area and close().
// Dialogs are made with makeWin<T>(...), which runs construct() right after making the object: a
// constructor cannot add children (the object is not yet shared).
#pragma once

#include "runtime/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace AppLib {

class WinBase;
template <class T, class... Args> std::shared_ptr<T> makeWin(Args&&... args);

class WinBase : public rt::Sprite {
public:
    // With backdrop, a rectangle of that colour and opacity covering G.width by G.height lies at the
    // bottom of the window.
    explicit WinBase(bool backdrop = true, std::uint32_t color = 0xFFFFFF, double alpha = 0.1);
    std::string className() const override { return "WinBase"; }

protected:
    // The dialog's construction steps; empty here.
    virtual void construct() {}
    // Takes the window off its parent; nothing else.
    virtual void close();

private:
    template <class T, class... Args> friend std::shared_ptr<T> makeWin(Args&&... args);
};

template <class T, class... Args> std::shared_ptr<T> makeWin(Args&&... args) {
    auto win = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<WinBase&>(*win).construct();
    return win;
}

} // namespace AppLib
