/*
 * Shows a window of m_width by m_height onto the content, by moving a masked holder against the
 * scroll position. Setters, the wheel and drags only change m_h or m_v and then call apply(),
 * which limits them, moves the holder and redraws the mask. A press puts move and release
 * listeners on the stage, and endDrag() takes them off again.
 */
#include "runtime/widgets/ScrollPane.h"

#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace rt {

ScrollPane::ScrollPane() {
    stop();
    // Capture phase: a press on any part of the content can start a drag.
    addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollPane::onPress, Phase::Capture);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollPane::onPress);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &ScrollPane::onWheel);
}

void ScrollPane::onConstructed() {
    // Asks the base class, because the override below returns the pane's size rather than that of
    // its children. This comes before ensureParts(), so the holder and mask are not measured.
    Rectangle art = DisplayObjectContainer::localBounds(true);
    if (!art.isEmpty()) {
        m_width = art.right();
        m_height = art.bottom();
    }
    ensureParts();
    apply();
}

void ScrollPane::ensureParts() {
    if (m_holder) return;
    m_holder = std::make_shared<Sprite>();
    m_mask = std::make_shared<Shape>();
    addChild(m_holder);
    addChild(m_mask);
    m_holder->setMask(m_mask);
}

void ScrollPane::setSize(double width, double height) {
    m_width = std::max(0.0, width);
    m_height = std::max(0.0, height);
    ensureParts();
    apply();
}

void ScrollPane::setSource(std::shared_ptr<DisplayObject> content) {
    ensureParts();
    // The old content may have been moved to another parent meanwhile; then it is left there.
    if (m_content && m_content->parent() == m_holder.get()) m_holder->removeChild(m_content);
    m_content = std::move(content);
    if (m_content) m_holder->addChild(m_content);
    m_h = m_v = 0;
    apply();
}

double ScrollPane::maxHorizontalScrollPosition() const {
    if (!m_content || !m_hEnabled || !m_holder) return 0;
    // Measured in the holder's own coordinates, so the current scroll position does not affect the
    // result. Content reaching to 300 in a pane 100 wide gives 200; content that fits gives 0.
    return std::max(0.0, m_content->getBounds(m_holder.get()).right() - m_width);
}

double ScrollPane::maxVerticalScrollPosition() const {
    if (!m_content || !m_vEnabled || !m_holder) return 0;
    return std::max(0.0, m_content->getBounds(m_holder.get()).bottom() - m_height);
}

void ScrollPane::setHorizontalScrollPosition(double position) {
    m_h = position;
    apply();
}

void ScrollPane::setVerticalScrollPosition(double position) {
    m_v = position;
    apply();
}

void ScrollPane::setHorizontalScrollEnabled(bool on) {
    m_hEnabled = on;
    apply();
}

void ScrollPane::setVerticalScrollEnabled(bool on) {
    m_vEnabled = on;
    apply();
}

// For use after the content has changed size, as the limits are only recomputed in apply().
void ScrollPane::update() { apply(); }

void ScrollPane::apply() {
    ensureParts();
    // NaN would pass through the clamp, so it is replaced first. A disabled axis has the limit 0
    // and so returns to the start.
    m_h = std::clamp(std::isfinite(m_h) ? m_h : 0.0, 0.0, maxHorizontalScrollPosition());
    m_v = std::clamp(std::isfinite(m_v) ? m_v : 0.0, 0.0, maxVerticalScrollPosition());
    m_holder->setX(-m_h);
    m_holder->setY(-m_v);
    Graphics& g = m_mask->graphics();
    g.clear();
    g.beginFill(0x000000);
    g.drawRect(0, 0, m_width, m_height);
    g.endFill();
}

// Content beyond the window does not count towards the pane's size.
Rectangle ScrollPane::localBounds(bool) const { return {0, 0, m_width, m_height}; }

bool ScrollPane::hitContent(Point local) const {
    return local.x >= 0 && local.y >= 0 && local.x < m_width && local.y < m_height;
}

void ScrollPane::onPress(MouseEvent& e) {
    // Presses inside the content arrive in both phases; take each press once.
    if (!m_scrollDrag || e.eventPhase() == EventPhase::Bubbling) return;
    Stage* s = stage();
    if (!s) return;
    // If the last release was never seen, its listeners are still on the stage and would act
    // alongside the new ones.
    endDrag();
    m_dragStart = globalToLocal({e.stageX(), e.stageY()});
    m_dragH = m_h;
    m_dragV = m_v;
    auto stageShared = s->self<EventDispatcher>();
    // Held weakly, so a drag doesn't keep the stage alive. Remembering it lets endDrag() find the
    // right stage even after the pane has left it.
    m_dragStage = stageShared;
    m_moveListener = stageShared->addEventListener(MouseEvent::MOUSE_MOVE, *this, [this](Event& ev) {
        auto* move = dynamic_cast<MouseEvent*>(&ev);
        if (!move) return;
        Point p = globalToLocal({move->stageX(), move->stageY()});
        // Computed from the start of the drag, not from the previous move. With a start position
        // of 10, a pointer going from 80 to 50 gives 10 - (50 - 80) = 40.
        if (m_hEnabled) m_h = m_dragH - (p.x - m_dragStart.x);
        if (m_vEnabled) m_v = m_dragV - (p.y - m_dragStart.y);
        apply();
    });
    // The release may come at the stage itself or below it, so both phases listen.
    m_upListener = stageShared->addEventListener(MouseEvent::MOUSE_UP, *this, [this](Event&) { endDrag(); });
    m_upCaptureListener = stageShared->addEventListener(
        MouseEvent::MOUSE_UP, *this, [this](Event&) { endDrag(); }, Phase::Capture);
}

// Without a drag the stage reference is empty and nothing happens, so it can be called at any
// time.
void ScrollPane::endDrag() {
    if (auto s = m_dragStage.lock()) {
        s->removeEventListener(m_moveListener);
        s->removeEventListener(m_upListener);
        s->removeEventListener(m_upCaptureListener);
    }
    m_dragStage.reset();
}

void ScrollPane::onWheel(MouseEvent& e) {
    double step = e.delta() * m_wheelStep;
    // The wheel scrolls sideways only when there is nothing to scroll vertically. A positive delta
    // moves back towards the start.
    if (maxVerticalScrollPosition() > 0)
        setVerticalScrollPosition(m_v - step);
    else
        setHorizontalScrollPosition(m_h - step);
}

} // namespace rt
