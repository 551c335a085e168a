// What a game wrapper knows of the view that runs its game on the game panel.
#pragma once

#include "games/qzGameKit/GameAssets.h"

#include "runtime/core/ListenerOwner.h"

#include <functional>
#include <memory>

namespace rt {
class MovieClip;
}

namespace qzGameKit {

class GameView : public rt::ListenerOwner {
public:
    ~GameView() override;
    // Takes the close button off the wrapper and stops everything the view has running (its
    // channels, delays, timers and tick functions); a cleared view acts on nothing later.
    virtual void clear() = 0;
};

// Builds the view on the game panel, which the wrapper holds as a child; the view starts its game
// within its construction.
using ViewFactory = std::function<std::shared_ptr<GameView>(const GameAssets& assets,
                                                            const std::shared_ptr<rt::MovieClip>& panel)>;

} // namespace qzGameKit
