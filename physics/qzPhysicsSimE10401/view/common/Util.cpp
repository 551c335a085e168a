/*
 * Makes clips by name that stand still on their first frame, and strips containers of their
 * children.
 */
#include "physics/qzPhysicsSimE10401/view/common/Util.h"

#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/core/Debug.h"

namespace qzPhysicsSimE10401::Util {

std::shared_ptr<rt::MovieClip> createUI(const std::string& name) {
    auto clip = qzPhysicsUI::ClassManager::createClsObject<rt::MovieClip>(name);
    if (!clip) {
        rt::debug("parallax: no clip named " + rt::quoted(name));
        return nullptr;
    }
    clip->gotoAndStop(1);
    return clip;
}

void clearContainer(rt::DisplayObjectContainer* container) {
    if (!container) return;
    // The count is read again each round, because every removal moves the next child down to index
    // 0.
    while (container->numChildren() > 0)
        container->removeChildAt(0);
}

} // namespace qzPhysicsSimE10401::Util
