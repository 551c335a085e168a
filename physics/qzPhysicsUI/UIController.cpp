// Grey-out and fit scale; see UIController.h.
#include "physics/qzPhysicsUI/UIController.h"

#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/core/Debug.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/SimpleButton.h"

namespace qzPhysicsUI {

// Keeps a sprite, either created by name or handed over, and offers two static helpers that work
// without an instance. The kind string and the type held in the variant must agree; otherwise ui
// stays null.
UIController::UIController(const std::string& uiType,
                           std::variant<std::string, std::shared_ptr<rt::Sprite>> given,
                           rt::NameSpace* appDomain) {
    if (uiType == UI_CLASS_NAME_TYPE) {
        if (auto* name = std::get_if<std::string>(&given))
            ui = ClassManager::createClsObject<rt::Sprite>(*name, appDomain);
    } else if (uiType == UI_OBJECT_TYPE) {
        if (auto* object = std::get_if<std::shared_ptr<rt::Sprite>>(&given)) ui = *object;
    }
}

// The grey weights add up to 1, so white stays white and black stays black.
void UIController::enableDisplayObject(rt::DisplayObject& object, bool able) {
    if (able)
        object.setFilters({});
    else
        object.setFilters({rt::ColorMatrixFilter{GREY_MATRIX}});
    // An object that is not interactive gets just the filter change.
    if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(&object)) interactive->setMouseEnabled(able);
    // A button's states never take input themselves: it stays the one pointer target.
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object);
    if (container && !dynamic_cast<rt::SimpleButton*>(container)) container->setMouseChildren(able);
}

double UIController::getSuitScale(double sourceW, double sourceH, double maxW, double maxH) {
    // Written as a negated test so that a NaN size also takes the fallback.
    if (!(sourceW > 0 && sourceH > 0 && maxW > 0 && maxH > 0)) {
        rt::debug("UIController.getSuitScale: an empty size, scale 1");
        return 1;
    }
    // A 1600 by 900 source in an 800 by 600 box has ratios 2 and 1.5: the width decides, and scale
    // 0.5 gives 800 by 450.
    return sourceW / maxW >= sourceH / maxH ? maxW / sourceW : maxH / sourceH;
}

} // namespace qzPhysicsUI
