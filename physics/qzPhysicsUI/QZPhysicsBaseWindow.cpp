// The physics base window; see QZPhysicsBaseWindow.h.
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/sound/SoundSystem.h"

namespace qzPhysicsUI {

// Runs a module's start, its window buttons and its way back to the host. Construction resets
// first, so construct() works on controls already at their start. The window operations share a
// null test on the window and report whether they acted.
void QZPhysicsBaseWindow::onConstructed() {
    reset();
    construct();
}

void QZPhysicsBaseWindow::closeWindow() {
    init();
    if (auto* sound = rt::SoundSystem::current()) sound->mixer().stopAll();
    // The cast is null for a missing parent or one of another kind; the module is then reset and
    // silent but stays where it is.
    if (auto* host = dynamic_cast<rt::ContentHost*>(parent())) host->doback();
}

bool QZPhysicsBaseWindow::maximizeWindow() {
    if (!window) return false;
    needResizeHandler = true;
    window->maximize();
    return true;
}

bool QZPhysicsBaseWindow::minimizeWindow() {
    if (!window) return false;
    needResizeHandler = false;
    window->minimize();
    return true;
}

bool QZPhysicsBaseWindow::restoreWindow() {
    if (!window) return false;
    window->restore();
    return true;
}

bool QZPhysicsBaseWindow::handleWindowButton(const std::string& name, rt::MovieClip* screenSwitch) {
    if (name == "maxAppButton") {
        // The switch changes frame after a real maximize; the name counts as handled either way.
        if (maximizeWindow() && screenSwitch) screenSwitch->gotoAndStop(2);
    } else if (name == "restoreAppButton") {
        restoreWindow();
    } else if (name == "minAppButton") {
        minimizeWindow();
    } else if (name == "closeAppButton") {
        closeWindow();
    } else {
        return false;
    }
    return true;
}

} // namespace qzPhysicsUI
