// Keeps one layout piece of the common tool screen stretched or aligned to the stage edges when the
// stage differs from the design size (ResizeRule.h has the arithmetic).
#pragma once

#include "maths/qzMath/control/ResizeRule.h"

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

namespace qzMath::control {

class ResizeObj {
public:
    // Takes the piece's bounds in stage coordinates now; the piece must be on the display. Off the
    // display the bounds are its own and a debug line says so.
    ResizeObj(std::shared_ptr<rt::DisplayObject> piece, std::string expand = {}, std::string align = {});

    // Sets the piece's size and position from the current stage size; nothing off the display.
    void update();

    const rt::Rectangle& bound() const { return m_bound; }

private:
    std::shared_ptr<rt::DisplayObject> m_piece;
    std::string m_expand;
    std::string m_align;
    rt::Rectangle m_bound;
};

} // namespace qzMath::control
