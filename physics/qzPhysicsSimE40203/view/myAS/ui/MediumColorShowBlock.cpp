// The two bands; see MediumColorShowBlock.h.
#include "MediumColorShowBlock.h"

namespace qzPhysicsSimE40203 {

void MediumColorShowBlock::onConstructed() {
    // The size has to be read before removeChildren(), because the art that gives it is gone
    // afterwards.
    m_bandWidth = width();
    m_bandHeight = height();
    removeChildren();
}

void MediumColorShowBlock::setColors(std::uint32_t upC, std::uint32_t downC) {
    auto& g = graphics();
    g.clear();
    g.beginFill(upC);
    g.drawRect(0, 0, m_bandWidth, m_bandHeight);
    g.endFill();
    g.beginFill(downC);
    // The lower band starts where the upper one ends, at y = m_bandHeight.
    g.drawRect(0, m_bandHeight, m_bandWidth, m_bandHeight);
    g.endFill();
}

} // namespace qzPhysicsSimE40203
