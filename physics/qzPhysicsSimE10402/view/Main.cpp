// The black-body document; see Main.h.
#include "physics/qzPhysicsSimE10402/view/Main.h"

#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsSimE10402/model/Planck.h"
#include "runtime/assets/Part.h"

namespace qzPhysicsSimE10402 {

namespace {
constexpr double LINE_WIDTH = 2;
constexpr std::uint32_t LINE_COLOUR = 0x000000;
} // namespace

void Main::construct() {
    slider = rt::part<qzPhysicsUI::VScrollBar>(*this, "slider");
    addButton = rt::part(*this, "addButton");
    desButton = rt::part(*this, "desButton");
    degreeTxt = rt::part<rt::TextField>(*this, "degreeTxt");
    closeAppButton = rt::part(*this, "closeAppButton");

    if (closeAppButton) closeAppButton->addEventListener(rt::MouseEvent::CLICK, this, &Main::onClose);
    if (slider) {
        // The range goes in before startState sets 6500, a value that lies inside it.
        slider->init(T_MIN, T_MAX, T_STEP);
        slider->addEventListener(qzPhysicsEvents::ScrollBarEvent::SCROLL, this, &Main::doSetScroll);
    }
    if (addButton) addButton->addEventListener(rt::MouseEvent::CLICK, this, &Main::onScrollButtonHandler);
    if (desButton) desButton->addEventListener(rt::MouseEvent::CLICK, this, &Main::onScrollButtonHandler);
    startState();
}

void Main::init() { startState(); }

void Main::startState() {
    m_barNow = T_START;
    if (slider) slider->setValue(T_START);
    // Curve and readout are made here directly, so the start state does not depend on setValue
    // sending a scroll event.
    makeup(m_barNow);
    showReadout();
}

void Main::showReadout() {
    if (degreeTxt) degreeTxt->setHtmlText(readout(m_barNow));
}

void Main::makeup(double T) {
    // m_pic is the handle on the curve on screen, so the old one must leave before the pointer is
    // replaced, or curves would pile up. It is null on the first call.
    if (m_pic) removeChild(m_pic);
    m_pic = drawgraphic(curvePoints(T));
}

std::shared_ptr<rt::Sprite> Main::drawgraphic(const std::vector<rt::Point>& points) {
    auto container = std::make_shared<rt::Sprite>();
    if (!points.empty()) {
        auto& g = container->graphics();
        g.lineStyle(LINE_WIDTH, LINE_COLOUR, 1);
        // Display y grows downward, so intensity is subtracted: a point 100 high lands at y =
        // 568.25. Moving to the first sample keeps a stray stroke from being drawn from (0, 0).
        g.moveTo(startDrawX + points.front().x, startDrawY - points.front().y);
        for (const rt::Point& p : points)
            g.lineTo(startDrawX + p.x, startDrawY - p.y);
    }
    addChild(container);
    return container;
}

void Main::doSetScroll(rt::Event&) {
    if (!slider) return;
    // m_barNow is taken first because showReadout reads it.
    m_barNow = slider->value();
    showReadout();
    makeup(m_barNow);
}

// Neither the curve nor the readout is touched here. They are refreshed in doSetScroll, so a step
// shows only when the slider reports it as a SCROLL event.
void Main::onScrollButtonHandler(rt::MouseEvent& e) {
    if (!slider) return;
    if (e.currentTarget() == addButton.get())
        slider->changeValue(true);
    else if (e.currentTarget() == desButton.get())
        slider->changeValue(false);
}

void Main::onClose(rt::MouseEvent&) { closeWindow(); }

} // namespace qzPhysicsSimE10402
