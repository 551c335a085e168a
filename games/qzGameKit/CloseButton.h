// The game panel's closeBtn moved onto the wrapper, above the panel and every pop-up, so input off
// never reaches it: a press calls the wrapper's qzcloseViewer().
#pragma once

#include "runtime/core/ListenerOwner.h"

#include <memory>

namespace rt {
class DisplayObject;
class MovieClip;
} // namespace rt

namespace qzGameKit {

class CloseButton : public rt::ListenerOwner {
public:
    // Moves the button when the panel has one and stands in a wrapper; else a debug line.
    explicit CloseButton(const std::shared_ptr<rt::MovieClip>& gamePanel);
    ~CloseButton() override;
    CloseButton(const CloseButton&) = delete;
    CloseButton& operator=(const CloseButton&) = delete;

    // Takes the button off the wrapper; its presses end.
    void release();
    const std::shared_ptr<rt::DisplayObject>& button() const { return m_button; }

private:
    std::shared_ptr<rt::DisplayObject> m_button;
};

} // namespace qzGameKit
