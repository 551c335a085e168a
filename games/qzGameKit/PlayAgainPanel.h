// The play-again panel, classPrefix + "PlayAgainMc", on top of the game panel. A press acts by the
// instance name of the panel's part pressed: "yesBtn" runs the game's new round and removes the
// panel; "noBtn" and "closeBtn" remove it and call the wrapper's qzcloseViewer(); other parts do
// nothing.
#pragma once

#include "games/qzGameKit/GameAssets.h"

#include "runtime/core/ListenerOwner.h"

#include <functional>
#include <memory>

namespace rt {
class DisplayObjectContainer;
class Event;
class MovieClip;
} // namespace rt

namespace qzGameKit {

class PlayAgainPanel : public rt::ListenerOwner {
public:
    // Adds the panel; without one in the library nothing shows (a debug line).
    PlayAgainPanel(const GameAssets& assets, const std::shared_ptr<rt::DisplayObjectContainer>& gamePanel,
                   std::function<void()> onYes);
    ~PlayAgainPanel() override;
    PlayAgainPanel(const PlayAgainPanel&) = delete;
    PlayAgainPanel& operator=(const PlayAgainPanel&) = delete;

    void remove();
    bool shown() const;
    const std::shared_ptr<rt::MovieClip>& panel() const { return m_panel; }

private:
    void pressed(rt::Event& event);

    std::weak_ptr<rt::DisplayObjectContainer> m_gamePanel;
    std::shared_ptr<rt::MovieClip> m_panel;
    std::function<void()> m_onYes;
};

} // namespace qzGameKit
