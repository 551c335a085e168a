// The close button on the wrapper; see CloseButton.h.
#include "games/qzGameKit/CloseButton.h"

#include "games/qzGameKit/GameWrapper.h"

#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

namespace qzGameKit {

CloseButton::CloseButton(const std::shared_ptr<rt::MovieClip>& gamePanel) {
    auto* wrapper = gamePanel ? wrapperOf(*gamePanel) : nullptr;
    auto button = gamePanel ? gamePanel->getChildByName("closeBtn") : nullptr;
    if (!wrapper || !button) {
        rt::debug("game: no closeBtn on a game panel in its wrapper");
        return;
    }
    // The panel's own offset carries over, so the button stays where it was drawn.
    button->setX(button->x() + gamePanel->x());
    button->setY(button->y() + gamePanel->y());
    wrapper->addChild(button);
    std::weak_ptr<rt::MovieClip> panel = gamePanel;
    button->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this, [panel](rt::Event&) {
        if (auto shown = panel.lock()) closeViewerOf(*shown);
    });
    m_button = std::move(button);
}

CloseButton::~CloseButton() { release(); }

void CloseButton::release() {
    if (!m_button) return;
    m_button->removeListenersOf(*this);
    if (auto* holder = m_button->parent()) holder->removeChild(m_button.get());
    m_button.reset();
}

} // namespace qzGameKit
