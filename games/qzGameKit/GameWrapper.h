// The document object of a game module: on every add to the stage it builds the game panel from the
// module's library and a new game view on it; qzcloseViewer() clears the view and returns to the
// shelf. The three games' wrappers differ only in their settings (GameWrappers.h).
#pragma once

#include "games/qzGameKit/GameView.h"

#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

namespace rt {
class Event;
}

namespace qzGameKit {

class EnterFrameManagement;

struct WrapperSettings {
    // The panel's asset name after the class prefix.
    std::string panelName;
    ViewFactory makeView;
    // When set, each add first makes the wrapper this list's container.
    EnterFrameManagement* frameTicks{nullptr};
};

// Offers neither init nor closeViewer of the content contract: the game starts on being added.
class GameWrapper : public rt::MovieClip {
public:
    GameWrapper(GameAssets assets, WrapperSettings settings);

    // Calls qzcloseGame() and nothing else; the views call it from their close buttons.
    void qzcloseViewer();
    // Clears the view, removes the panel, stops all sound and calls doback() on a parent that offers
    // it. A second call before the next add does nothing, so one press never leaves twice.
    void qzcloseGame(rt::Event* event = nullptr);

    const std::string& classPrefix() const { return m_assets.classPrefix(); }
    const std::shared_ptr<rt::MovieClip>& gamePanel() const { return m_gamePanel; }
    const std::shared_ptr<GameView>& game() const { return m_game; }

    std::string className() const override { return "GameWrapper"; }

protected:
    const GameAssets& assets() const { return m_assets; }

private:
    void start(rt::Event& event);

    GameAssets m_assets;
    WrapperSettings m_settings;
    std::shared_ptr<rt::MovieClip> m_gamePanel;
    std::shared_ptr<GameView> m_game;
    bool m_closed{false};
};

// The wrapper that holds a game panel (its display parent), or null.
GameWrapper* wrapperOf(rt::DisplayObject& gamePanel);
// qzcloseViewer() on the panel's wrapper; nothing when the panel has none.
void closeViewerOf(rt::DisplayObject& gamePanel);

} // namespace qzGameKit
