// The current scene as the views' host; see StatisticsHost.h.
#include "maths/dispersion/view/StatisticsHost.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/SceneBase.h"
#include "runtime/core/Debug.h"

namespace dispersion {

StatisticsHost* currentHost() {
    auto* host = dynamic_cast<StatisticsHost*>(AppLib::G::curScene().get());
    if (!host) rt::debug("dispersion: the current scene is no statistics scene");
    return host;
}

} // namespace dispersion
