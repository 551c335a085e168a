// The current scene as the menu's host; see LinearHost.h.
#include "maths/qzMathLinear/view/LinearHost.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/SceneBase.h"
#include "runtime/core/Debug.h"

namespace qzMathLinear {

LinearHost* currentHost() {
    auto* host = dynamic_cast<LinearHost*>(AppLib::G::curScene().get());
    if (!host) rt::debug("qzMathLinear: the current scene is no linear scene");
    return host;
}

} // namespace qzMathLinear
