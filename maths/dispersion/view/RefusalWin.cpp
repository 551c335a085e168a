// The refusal dialogs; see RefusalWin.h.
#include "maths/dispersion/view/RefusalWin.h"

#include "maths/dispersion/view/RadioGroup2.h"

namespace dispersion {

void RefusalWin::construct() {
    BaseWin::construct();
    onPartClick("ok", [this] {
        // If the group is already gone there is no value to restore, and the dialog just closes.
        if (auto group = _group.lock()) group->cancelText();
        close();
    });
}

// Moves the weak pointer into the dialog that matches the reason. Refusal::None yields null, so
// callers ask for a dialog after a real refusal.
std::shared_ptr<qzMath::BaseWin> refusalWin(Refusal refusal, std::weak_ptr<RadioGroup2> group) {
    switch (refusal) {
    case Refusal::Zero:
        return AppLib::makeWin<CannotWin>(std::move(group));
    case Refusal::Negative:
        return AppLib::makeWin<NegativeWin>(std::move(group));
    case Refusal::Decimal:
        return AppLib::makeWin<DecimalWin>(std::move(group));
    case Refusal::None:
        break;
    }
    return nullptr;
}

} // namespace dispersion
