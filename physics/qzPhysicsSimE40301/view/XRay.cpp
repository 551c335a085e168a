// The X-ray ring; see XRay.h.
#include "XRay.h"

#include "runtime/assets/Part.h"

#include <algorithm>

namespace qzPhysicsSimE40301 {

void XRay::onConstructed() {
    stop();
    setButtonMode(true);
    setMouseChildren(false);
    m_pan = rt::part(*this, "pan");
    if (m_pan) m_pan->setVisible(false);
}

void XRay::scan() {
    if (!m_pan) return;
    // Delays that have run out are dropped here, so the list does not grow with every scan.
    std::erase_if(m_flashes, [](const rt::Delay& d) { return !d.pending(); });
    m_pan->setVisible(true);
    // The weak pointer keeps a pending delay from holding the beam alive.
    m_flashes.emplace_back(FLASH_MS, [pan = std::weak_ptr<rt::DisplayObject>(m_pan)] {
        if (auto shown = pan.lock()) shown->setVisible(false);
    });
}

} // namespace qzPhysicsSimE40301
