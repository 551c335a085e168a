// The X-ray ring: a container that takes the pointer as one object (hand cursor, children out of
// pointer input) and flashes its beam `pan` for 200 ms on each scan.
#pragma once

#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <vector>

namespace qzPhysicsSimE40301 {

class XRay : public rt::MovieClip {
public:
    static constexpr double FLASH_MS = 200;

    void onConstructed() override;

    // Shows `pan` and hides it 200 ms later. Each call keeps its own delay, so an earlier call's
    // delay can end a later call's flash early.
    void scan();

    const std::shared_ptr<rt::DisplayObject>& pan() const { return m_pan; }

    std::string className() const override { return "XRay"; }

private:
    std::shared_ptr<rt::DisplayObject> m_pan;
    std::vector<rt::Delay> m_flashes;
};

} // namespace qzPhysicsSimE40301
