// The variant D1; see WhatDoTheySayGameViewD1.h.
#include "games/qzWhatDoTheySay/view/WhatDoTheySayGameViewD1.h"

#include "runtime/core/Debug.h"
#include "runtime/display/MovieClip.h"

namespace qzWhatDoTheySay {

void WhatDoTheySayGameViewD1::createBubbles() {
    for (std::size_t k = 0; k < 2; ++k) {
        const std::string name = "questionMc" + std::to_string(k + 1);
        auto drawn = m_panel->getChild<rt::MovieClip>(name);
        if (!drawn) {
            rt::debug("dialogue: the game panel lacks " + name);
            continue;
        }
        // A bubble missing from the panel is skipped above, so its slot in m_positions and
        // m_bubbles keeps what it held and the other bubble is still taken.
        m_positions[k] = {drawn->x(), drawn->y()};
        m_bubbles[k].clip = drawn;
    }
}

std::shared_ptr<qzGameKit::GameView>
makeWhatDoTheySayGameViewD1(const qzGameKit::GameAssets& assets,
                            const std::shared_ptr<rt::MovieClip>& panel) {
    auto view = std::make_shared<WhatDoTheySayGameViewD1>(assets, panel, optionsFromEnvironment());
    // start() is called on the finished object: while a base constructor runs, virtual calls do
    // not yet reach the D1 overrides.
    view->start();
    return view;
}

} // namespace qzWhatDoTheySay
