/*
 * Keeps a button's frame and isSelected in step and decides when SELECT is sent; construction goes
 * through the same setter.
 */
#include "maths/qzMathCommon/SelectButton.h"

#include "maths/qzMathEvents/SelectButtonEvent.h"
#include "runtime/core/Debug.h"

namespace qzMathCommon {

namespace {
const char* yesNo(bool value) { return value ? "true" : "false"; }
} // namespace

void SelectButton::onConstructed() {
    setMouseChildren(false);
    setButtonMode(true);
    setSelect(false);
}

void SelectButton::setSelect(bool selected) {
    rt::debug("SelectButton " + rt::quoted(name()) + " setSelect " + yesNo(selected) + " isSelectClick " +
              yesNo(isSelectClick) + " isSelected " + yesNo(isSelected));
    // Worked out before isSelected is overwritten. Without isSelectClick, selecting a selected
    // button or unselecting one sends nothing.
    const bool becameSelected = selected && !isSelected;
    gotoAndStop(selected ? "select" : "unselect");
    isSelected = selected;
    if (isSelectClick || becameSelected)
        dispatchEvent(qzMathEvents::SelectButtonEvent(qzMathEvents::SelectButtonEvent::SELECT));
}

} // namespace qzMathCommon
