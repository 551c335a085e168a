// The equal-loudness document; see Main.h.
#include "Main.h"

#include "AbleButton.h"
#include "DragPoint.h"
#include "ValueBox.h"
#include "runtime/assets/Part.h"
#include "runtime/display/Stage.h"

#include <string>

namespace qzPhysicsBookE4Sim2_2 {

namespace {

constexpr std::uint32_t LINE_COLOUR = 0x000000;
constexpr double LINE_WIDTH = 2;

void setShown(const std::shared_ptr<rt::DisplayObject>& object, bool shown) {
    if (object) object->setVisible(shown);
}

} // namespace

void Main::init() { reset(); }

// Builds on the first call, then puts points, boxes, buttons and both mode flags back to the
// start, whatever state or press it interrupts.
void Main::reset() {
    if (!isInit) {
        isInit = true;
        build();
    }
    // Before the points go back to their starts, since a drag still running could move its point
    // away again.
    endPress();
    for (unsigned i = 0; i < POINT_TOTAL; ++i) {
        const auto& point = pointArray[i];
        const auto& box = valueBoxArray[i];
        if (point) point->init();
        if (!box) continue;
        if (i == RED_POINT_INDEX) {
            // The reference box shows the value of its start height at once; it is not emptied
            // like the others.
            box->setValue(point ? valueOf(point->sy) : 0);
        } else {
            // Hidden until check. A hidden box does not count in the plot test, whether empty or
            // not.
            box->setVisible(false);
            box->setEmpty();
        }
    }
    holdPointTimer.cancel();
    if (lineContainer) lineContainer->graphics().clear();
    applyLook(Screen::Start);
    // applyLook leaves the plot button's enabling alone, so the start has to switch it off here.
    if (plotButton) plotButton->setAble(false);
    if (removeSmybol) {
        removeSmybol->gotoAndStop(1);
        removeSmybol->setVisible(false);
    }
    // endPress does not touch this flag, so a reset in the middle of the remove mode has to
    // restore it.
    isDragSoundMode = true;
    isCheckPoints = false;
}

// Fills the three arrays in step, one entry per point even when a part is null, so that a point's
// index finds its box and tone. The parts' names count from 1, the arrays from 0.
void Main::build() {
    for (unsigned i = 0; i < POINT_TOTAL; ++i) {
        const std::string n = std::to_string(i + 1);
        auto point = rt::part<DragPoint>(*this, "dragPoint" + n);
        if (point) {
            const bool red = i == RED_POINT_INDEX;
            // The reference's band runs from 534 (value 30) to 613 (value 10), a common point's
            // from 257.5 (value 100) to 652.5 (value 0).
            const double top = red ? RED_MIN_Y : DRAG_MIN_Y;
            const double bottom = red ? RED_MAX_Y : DRAG_MAX_Y;
            // The band has width 0 at the point's own x, so the point can be dragged only up and
            // down.
            point->setUp(i, red ? DragPoint::RED_TYPE : DragPoint::COMMON_TYPE,
                         rt::Rectangle{point->x(), top, 0, bottom - top});
            point->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Main::onPointDownHandler);
        }
        pointArray.push_back(point);
        valueBoxArray.push_back(rt::part<ValueBox>(*this, "valueBox" + n));
        soundArray.push_back(
            std::make_unique<qzPhysicsUI::SoundControl>(toneName(m_edition, i + 1), 1, true));
    }
    checkButton = rt::part<AbleButton>(*this, "checkButton");
    plotButton = rt::part<AbleButton>(*this, "plotButton");
    clearButton = rt::part(*this, "clearButton");
    removeSmybol = rt::part<rt::MovieClip>(*this, "removeSmybol");
    instruction = rt::part<rt::MovieClip>(*this, "instruction");
    lineContainer = rt::part<rt::Sprite>(*this, "lineContainer");
    screenSwitch = rt::part<rt::MovieClip>(*this, "screenSwitch");
    // The library format has no frame scripts to hold this clip on its first frame.
    if (screenSwitch) screenSwitch->stop();
}

void Main::construct() {
    addEventListener(rt::MouseEvent::CLICK, this, &Main::onClickHandler);
    if (plotButton) plotButton->setRollEffect();
}

// Covers the buttons and the instruction only. The drag and press flags of the look are applied by
// check, plot and clear, which go through the points themselves.
void Main::applyLook(Screen screen) {
    const ScreenLook look = lookOf(screen);
    if (checkButton) checkButton->setAble(look.checkAble);
    setShown(plotButton, look.plotShown);
    setShown(clearButton, look.clearShown);
    if (instruction) instruction->gotoAndStop(look.instructionFrame);
}

// Leaves the start for the matching state: the reference is locked at its height but can still be
// heard, and the common points become draggable.
void Main::check() {
    const ScreenLook look = lookOf(Screen::Matching);
    for (unsigned i = 0; i < POINT_TOTAL; ++i) {
        const auto& point = pointArray[i];
        if (i == RED_POINT_INDEX) {
            if (point) point->activate(look.referenceDraggable);
            continue;
        }
        // The boxes appear empty, which holds the plot test back until each common point has been
        // pressed.
        setShown(valueBoxArray[i], true);
        if (point) point->activate(look.commonDraggable, look.commonPressable);
    }
    isCheckPoints = true;
    applyLook(Screen::Matching);
}

// Joins the visible points, the reference included, in array order. A removed point is skipped, so
// its neighbours are joined directly.
void Main::plot() {
    const ScreenLook look = lookOf(Screen::Plotted);
    rt::Graphics* g = lineContainer ? &lineContainer->graphics() : nullptr;
    if (g) g->lineStyle(LINE_WIDTH, LINE_COLOUR, 1);
    bool first = true;
    for (const auto& point : pointArray) {
        if (!point) continue;
        // The common points can now be heard but not moved, so the line keeps passing through
        // them.
        if (!point->isRed()) point->activate(look.commonDraggable, look.commonPressable);
        if (!point->visible() || !g) continue;
        if (first)
            g->moveTo(point->x(), point->y());
        else
            g->lineTo(point->x(), point->y());
        first = false;
    }
    applyLook(Screen::Plotted);
}

// Takes away the line but not the matches: heights and values stay, removed points stay hidden,
// and the plot button stays enabled.
void Main::clear() {
    if (lineContainer) lineContainer->graphics().clear();
    const ScreenLook look = lookOf(Screen::Matching);
    for (const auto& point : pointArray)
        if (point && !point->isRed()) point->activate(look.commonDraggable, look.commonPressable);
    applyLook(Screen::Matching);
}

void Main::plotTest() {
    // Before check the common boxes are hidden and the reference box is filled, so plotReady would
    // already be true; the flag keeps the plot button off.
    if (!isCheckPoints || !plotButton) return;
    std::vector<BoxLook> boxes;
    for (const auto& box : valueBoxArray)
        if (box) boxes.push_back({box->visible(), box->isEmpty()});
    if (plotReady(boxes)) plotButton->setAble(true);
}

// A new Delay takes the place of the previous one, so the full 2000 ms start over.
void Main::startHold() {
    holdPointTimer = rt::Delay(HOLD_MS, [this] { onHoldPointTimerHandler(); });
}

void Main::stopListening() {
    // Uses the stage remembered at the press, not stage(), which may be gone by now. The move
    // listener is removed even after a press on an inactive point, which never added it.
    if (auto s = m_listenedStage.lock()) {
        s->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Main::onStageMoveHandler);
        s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &Main::onStageUpHandler);
    }
    m_listenedStage.reset();
}

void Main::endPress() {
    holdPointTimer.cancel();
    stopListening();
    if (!currentDragPoint) return;
    currentDragPoint->stopDrag();
    if (auto* tone = toneOf(*currentDragPoint)) tone->stop();
    currentDragPoint.reset();
}

// The bin's bounds are taken in the document's coordinates to match the point's. Only the point's
// position counts, not its outline.
bool Main::overBin(const DragPoint& point) const {
    return removeSmybol && removeSmybol->getBounds(this).contains(point.x(), point.y());
}

ValueBox* Main::boxOf(const DragPoint& point) const {
    return point.index < valueBoxArray.size() ? valueBoxArray[point.index].get() : nullptr;
}

qzPhysicsUI::SoundControl* Main::toneOf(const DragPoint& point) const {
    return point.index < soundArray.size() ? soundArray[point.index].get() : nullptr;
}

// Any pressable point sounds and updates its box; only an active one also starts a drag, and only
// a common one the hold.
void Main::onPointDownHandler(rt::MouseEvent& e) {
    std::shared_ptr<DragPoint> point;
    for (const auto& p : pointArray)
        if (p && p.get() == e.currentTarget()) point = p;
    if (!point) return;
    holdPointTimer.cancel();
    currentDragPoint = point;
    rt::Stage* s = stage();
    if (s) m_listenedStage = s->shared_from_this();
    if (point->isActive()) {
        point->startDrag(false, point->dragRect);
        if (s) s->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Main::onStageMoveHandler);
        // The reference point gets no hold, so it can never enter the remove mode.
        if (!point->isRed()) {
            m_holdPosition = {point->x(), point->y()};
            startHold();
        }
    }
    // Listens on the stage because the pointer may be released away from the point. An inactive
    // point needs this too, to silence its tone.
    if (s) s->addEventListener(rt::MouseEvent::MOUSE_UP, this, &Main::onStageUpHandler);
    lastValue = valueOf(point->y());
    if (auto* tone = toneOf(*point)) {
        tone->setVolume(volumeOf(lastValue));
        tone->play();
    }
    if (auto* box = boxOf(*point)) box->setValue(lastValue);
    // Values first reach the common boxes on a press, so this is the place to test. A later
    // removal only hides a box that is already filled.
    plotTest();
}

void Main::onStageMoveHandler(rt::MouseEvent&) {
    const auto point = currentDragPoint;
    if (!point) return;
    if (isDragSoundMode) {
        const unsigned v = valueOf(point->y());
        // One unit is 3.95 high, so small moves often change nothing: 455 and 456 both give 50,
        // and the box and volume are left alone.
        if (v != lastValue) {
            lastValue = v;
            if (auto* box = boxOf(*point)) box->setValue(v);
            if (auto* tone = toneOf(*point)) tone->setVolume(volumeOf(v));
        }
        // Compares positions, not values, so even a move within one unit restarts the count.
        // Sideways pointer movement does not, as the band holds the point in place.
        if (holdPointTimer.pending() &&
            restartsHold(m_holdPosition.x, m_holdPosition.y, point->x(), point->y())) {
            m_holdPosition = {point->x(), point->y()};
            startHold();
        }
        return;
    }
    // From here on the point is being carried, not tuned: the tone stops at the first move, and
    // the box keeps its value in case the point goes back.
    if (auto* tone = toneOf(*point)) tone->stop();
    const bool onBin = overBin(*point);
    if (removeSmybol) removeSmybol->gotoAndStop(onBin ? 2 : 1);
    // This also settles the box for the release: over the bin it stays hidden with the removed
    // point, elsewhere it is visible again.
    if (auto* box = boxOf(*point)) box->setVisible(!onBin);
}

void Main::onHoldPointTimerHandler() {
    const auto point = currentDragPoint;
    // Does nothing if the press has ended or the remove mode is already on.
    if (!point || !isDragSoundMode) return;
    isDragSoundMode = false;
    if (removeSmybol) {
        removeSmybol->gotoAndStop(1);
        removeSmybol->setVisible(true);
    }
    // Saved before the free drag begins; a release away from the bin puts the point back here.
    lastDragPosition = {point->x(), point->y()};
    point->stopDrag();
    // Replaces the vertical band with a free area: x from 6.65 to 1017.35, y from 166.65 to
    // 761.35.
    point->startDrag(false, rt::Rectangle{FREE_X, FREE_Y, FREE_WIDTH, FREE_HEIGHT});
}

void Main::onStageUpHandler(rt::MouseEvent&) {
    const auto point = currentDragPoint;
    if (!point) {
        stopListening();
        return;
    }
    if (point->isActive()) point->stopDrag();
    if (isDragSoundMode) {
        // Without this the count would run on after the release and could fire during a later
        // press.
        holdPointTimer.cancel();
    } else {
        setShown(removeSmybol, false);
        isDragSoundMode = true;
        if (overBin(*point)) {
            // The point is only hidden and keeps its array entry; reset shows it again at its
            // start.
            point->setVisible(false);
            if (removeSmybol) removeSmybol->gotoAndStop(1);
        } else {
            point->setX(lastDragPosition.x);
            point->setY(lastDragPosition.y);
        }
    }
    if (auto* tone = toneOf(*point)) tone->stop();
    stopListening();
    currentDragPoint.reset();
}

// No test for disabled buttons is needed here, because setAble(false) takes a button out of
// pointer input.
void Main::onClickHandler(rt::MouseEvent& e) {
    const auto* clicked = dynamic_cast<const rt::DisplayObject*>(e.target());
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (handleWindowButton(name, screenSwitch.get())) return;
    if (name == "checkButton")
        check();
    else if (name == "plotButton")
        plot();
    else if (name == "clearButton")
        clear();
    else if (name == "resetButton")
        reset();
}

} // namespace qzPhysicsBookE4Sim2_2
