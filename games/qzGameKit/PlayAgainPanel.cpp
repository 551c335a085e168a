// The play-again panel; see PlayAgainPanel.h.
#include "games/qzGameKit/PlayAgainPanel.h"

#include "games/qzGameKit/GameWrapper.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

namespace qzGameKit {

// The panel shows itself on construction and waits for a press, which is traced to the panel's
// direct child; that child's name decides between a new round and closing the game. Either answer
// takes the panel down before it calls out. The game panel is held weakly, so this object does not
// keep it alive.
PlayAgainPanel::PlayAgainPanel(const GameAssets& assets,
                               const std::shared_ptr<rt::DisplayObjectContainer>& gamePanel,
                               std::function<void()> onYes)
    : m_gamePanel(gamePanel), m_onYes(std::move(onYes)) {
    m_panel = assets.clip("PlayAgainMc");
    if (!m_panel || !gamePanel) return;
    gamePanel->addChild(m_panel);
    m_panel->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this, [this](rt::Event& e) { pressed(e); });
}

PlayAgainPanel::~PlayAgainPanel() { remove(); }

void PlayAgainPanel::remove() {
    if (!m_panel) return;
    // m_panel is kept after the removal, so shown() goes by its parent and a second remove() finds
    // nothing to undo.
    m_panel->removeListenersOf(*this);
    if (auto* holder = m_panel->parent()) holder->removeChild(m_panel.get());
}

bool PlayAgainPanel::shown() const { return m_panel && m_panel->parent(); }

void PlayAgainPanel::pressed(rt::Event& event) {
    // The part pressed is the panel's child on the way up from the target.
    auto* part = dynamic_cast<rt::DisplayObject*>(event.target());
    // A press on a part inside yesBtn climbs to yesBtn; one on the panel itself climbs past it to
    // null and does nothing.
    while (part && part->parent() != m_panel.get())
        part = part->parent();
    if (!part) return;
    const std::string name = part->name();
    if (name == "yesBtn") {
        auto onYes = m_onYes; // the new round may drop this object
        remove();
        if (onYes) onYes();
    } else if (name == "noBtn" || name == "closeBtn") {
        remove();
        if (auto gamePanel = m_gamePanel.lock()) closeViewerOf(*gamePanel);
    }
}

} // namespace qzGameKit
