// The game wrapper's start and close sequences; see GameWrapper.h.
#include "games/qzGameKit/GameWrapper.h"

#include "games/qzGameKit/EnterFrameManagement.h"

#include "runtime/core/Debug.h"
#include "runtime/core/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/modules/ContentContract.h"
#include "runtime/sound/SoundSystem.h"

namespace qzGameKit {

// Each add to the stage tears down what the last round left, then builds the panel and a view on
// it; closing undoes this and hands control to the parent. m_closed lets only the first close
// between two adds through. Views reach the wrapper through their panel's display parent, which
// works only while the panel is attached.
GameView::~GameView() = default;

GameWrapper::GameWrapper(GameAssets assets, WrapperSettings settings)
    : m_assets(std::move(assets)), m_settings(std::move(settings)) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &GameWrapper::start);
}

void GameWrapper::start(rt::Event& event) {
    // An event whose target is another object must not restart the game.
    if (event.target() != this) return;
    if (m_settings.frameTicks) m_settings.frameTicks->init(self<rt::DisplayObjectContainer>());
    // A view that the Back key left running is cleared before the new one is built, so it acts on
    // no later sound end, delay or tick.
    if (auto earlier = std::move(m_game)) earlier->clear();
    if (m_gamePanel) {
        if (auto* holder = m_gamePanel->parent()) holder->removeChild(m_gamePanel.get());
        m_gamePanel.reset();
    }
    m_closed = false;
    auto panel = m_assets.clip(m_settings.panelName);
    if (!panel) {
        rt::debug("game: no game panel, the game does not start");
        return;
    }
    addChild(panel);
    // Set before makeView, as the view starts its game while it is being built and gamePanel()
    // must already give the new panel.
    m_gamePanel = panel;
    if (m_settings.makeView) m_game = m_settings.makeView(m_assets, panel);
}

void GameWrapper::qzcloseViewer() { qzcloseGame(); }

void GameWrapper::qzcloseGame(rt::Event*) {
    if (m_closed) return;
    // Set before the view is cleared, so a close called from within clear() returns at once.
    m_closed = true;
    if (auto view = std::move(m_game)) view->clear();
    if (m_gamePanel) {
        if (auto* holder = m_gamePanel->parent()) holder->removeChild(m_gamePanel.get());
    }
    if (auto* sound = rt::SoundSystem::current()) sound->mixer().stopAll();
    if (auto* host = dynamic_cast<rt::ContentHost*>(parent())) host->doback();
}

GameWrapper* wrapperOf(rt::DisplayObject& gamePanel) {
    return dynamic_cast<GameWrapper*>(gamePanel.parent());
}

void closeViewerOf(rt::DisplayObject& gamePanel) {
    if (auto* wrapper = wrapperOf(gamePanel)) wrapper->qzcloseViewer();
}

} // namespace qzGameKit
