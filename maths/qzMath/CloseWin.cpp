#include "maths/qzMath/CloseWin.h"

#include "maths/AppLib/G.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/modules/ContentContract.h"

namespace qzMath {

void CloseWin::construct() {
    BaseWin::construct();
    onPartClick("yes", [this] { yes(); });
    onPartClick("no", [this] { no(); });
}

void CloseWin::yes() {
    close();
    // The tablet build leaves through the host; a desktop build would close its window instead.
    auto root = AppLib::G::root();
    if (!root) return;
    if (auto* host = dynamic_cast<rt::ContentHost*>(root->parent())) host->doback();
}

} // namespace qzMath
