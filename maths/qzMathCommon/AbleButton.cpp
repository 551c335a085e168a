/*
 * Switches a clip button's labelled frame and its pointer input together, starting out able.
 */
#include "maths/qzMathCommon/AbleButton.h"

namespace qzMathCommon {

void AbleButton::onConstructed() {
    setMouseChildren(false);
    setButtonMode(true);
    setAble(true);
}

void AbleButton::setAble(bool able) {
    gotoAndStop(able ? "able" : "unable");
    setMouseEnabled(able);
}

} // namespace qzMathCommon
