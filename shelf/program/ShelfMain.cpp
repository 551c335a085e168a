/*
 * Defers start-up to a script on frame 1, where a flag set before the other work makes a later run
 * of that script return without adding a second host.
 */
#include "shelf/program/ShelfMain.h"

#include "shelf/host/kestrovacore.h"
#include "shelf/libs/QZMathReadLib.h"

#include "runtime/core/Debug.h"

namespace shelf {

void ShelfMain::onConstructed() {
    stop();
    addFrameScript(1, [this] { firstFrame(); });
}

void ShelfMain::firstFrame() {
    if (m_started) return;
    m_started = true;
    qzMathExtra::QZMathReadLib();
    stop();
    auto host = m_env.names().create<kestrovacore>("kestrovacore");
    if (!host) {
        rt::debug("shelf: the host kestrovacore could not be created");
        return;
    }
    host->setName("kestrovacore");
    addChild(host);
}

} // namespace shelf
