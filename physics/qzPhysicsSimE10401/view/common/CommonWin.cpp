/*
 * Builds a window's clip by asset name and moves it in and out of a container held only weakly, so
 * each call locks it afresh and copes with it being gone.
 */
#include "physics/qzPhysicsSimE10401/view/common/CommonWin.h"

#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/core/Debug.h"

namespace qzPhysicsSimE10401 {

CommonWin::CommonWin(const std::string& name, std::weak_ptr<rt::DisplayObjectContainer> container)
    : _ui(qzPhysicsUI::ClassManager::createClsObject<rt::MovieClip>(name)),
      _rootContainerUI(std::move(container)) {
    if (!_ui) rt::debug("parallax: no window symbol named " + rt::quoted(name));
}

void CommonWin::show() {
    auto container = _rootContainerUI.lock();
    if (!container) {
        rt::debug("rootContainerUI为空");
        return;
    }
    if (_ui) container->addChildAt(_ui, 0);
}

void CommonWin::close() {
    auto container = _rootContainerUI.lock();
    // The parent test makes a second close, or one before show, do nothing.
    if (container && _ui && _ui->parent() == container.get()) container->removeChild(_ui);
}

} // namespace qzPhysicsSimE10401
