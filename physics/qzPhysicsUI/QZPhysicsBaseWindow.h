// The base of every physics and astronomy module's document object: the hooks that build and reset
// the module, its way back to the shelf, and window operations that do nothing without a window.
#pragma once

#include "runtime/display/MovieClip.h"
#include "runtime/modules/ContentContract.h"

#include <memory>
#include <string>

namespace qzPhysicsUI {

class QZPhysicsBaseWindow : public rt::MovieClip, public rt::ContentDocument {
public:
    // A desktop window that the window operations act on. The shelf never gives one.
    class Window {
    public:
        virtual ~Window() = default;
        virtual void maximize() = 0;
        virtual void minimize() = 0;
        virtual void restore() = 0;
    };

    // The construction order: the C++ constructor gives the fields their initial values and the
    // name space builds the placed parts; then this runs reset() (the module's override) and then
    // construct() (the module's own steps). A constructor cannot reach an override, hence the split.
    void onConstructed() final;

    InitForm initForm() const override { return InitForm::NoParameter; }
    using rt::ContentDocument::init;
    // Brings the module back to its starting state; empty here.
    void init() override {}
    // Returns the module's controls to their start; empty here.
    virtual void reset() {}
    virtual void resizeHandler(rt::Event& event) {}

    // Tells whether it acted on a window.
    virtual bool restoreWindow();

    std::string className() const override { return "QZPhysicsBaseWindow"; }

protected:
    // The module's own construction steps, run after the first reset().
    virtual void construct() {}

    // init(), stop all sound, then doback() on the display parent when it is the host.
    virtual void closeWindow();
    virtual bool maximizeWindow();
    virtual bool minimizeWindow();
    // A click on a window button: "maxAppButton" maximizes and, when there is a window, shows frame 2
    // of screenSwitch; "restoreAppButton", "minAppButton" and "closeAppButton" restore, minimize and
    // close. Tells whether the name was one of the four.
    bool handleWindowButton(const std::string& name, rt::MovieClip* screenSwitch);

    std::shared_ptr<Window> window;
    bool needResizeHandler{false};
};

} // namespace qzPhysicsUI
