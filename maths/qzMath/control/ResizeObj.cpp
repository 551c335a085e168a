// The stage-following layout piece; see ResizeObj.h.
#include "maths/qzMath/control/ResizeObj.h"

#include "runtime/core/Debug.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace qzMath::control {

ResizeObj::ResizeObj(std::shared_ptr<rt::DisplayObject> piece, std::string expand, std::string align)
    : m_piece(std::move(piece)), m_expand(std::move(expand)), m_align(std::move(align)) {
    const rt::Stage* stage = m_piece->stage();
    if (!stage)
        rt::debug("ResizeObj: " + m_piece->name() + " is not on the display; its own bounds are kept");
    // Measured once and never refreshed, so repeated updates do not build on each other. resizeFor
    // expects these bounds at the design size, which makes the moment of construction matter.
    m_bound = m_piece->getBounds(stage);
}

void ResizeObj::update() {
    const rt::Stage* stage = m_piece->stage();
    if (!stage) return;
    const Resized r = resizeFor(m_bound, m_expand, m_align, stage->stageWidth(), stage->stageHeight());
    // Only the values that the modes produced are written; the piece keeps its others. With both
    // modes empty, update() changes nothing.
    if (r.height) m_piece->setHeight(*r.height);
    if (r.width) m_piece->setWidth(*r.width);
    if (r.x) m_piece->setX(*r.x);
    if (r.y) m_piece->setY(*r.y);
}

} // namespace qzMath::control
