// The CT scanning's document; see Main.h.
#include "Main.h"

#include "ScanResult.h"
#include "SimTool.h"
#include "XRay.h"
#include "physics/qzPhysicsSimE40301/model/PartTexts.h"
#include "physics/qzPhysicsSimE40301/model/ScanMath.h"
#include "physics/qzPhysicsUI/DataProvider.h"
#include "physics/qzPhysicsUI/SCheckBoxEvent.h"
#include "runtime/assets/Part.h"
#include "runtime/core/DecimalText.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <any>
#include <charconv>
#include <cmath>
#include <string>

namespace qzPhysicsSimE40301 {

namespace {

using sim::SimTool;

constexpr double PART_LIST_X = 42.1;
constexpr double PART_LIST_Y = 572.9;
constexpr double PART_SCALE = 0.95;
constexpr double COVER_WIDTH = 1024;
constexpr double COVER_HEIGHT = 768;

// A null object is passed over, so callers can hand in a part without testing it first.
void setLive(const std::shared_ptr<rt::DisplayObject>& object, bool live) {
    if (!object) return;
    if (live)
        SimTool::liveToObject(*object);
    else
        SimTool::unliveToObject(*object);
}

// The cast gives null both for a missing part and for one that takes no pointer input, and either
// is passed over.
void setPointerInput(const std::shared_ptr<rt::DisplayObject>& object, bool on) {
    if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(object.get()))
        interactive->setMouseEnabled(on);
}

void show(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
    if (field) field->setText(text);
}

} // namespace

Main::Main(Edition edition) : m_edition(edition) {}

void Main::init() { init1(); }

// The parts are looked up by name and may come back null, so the methods below test them before
// use. The order matters towards the end: the cover is added after the list has been raised, so it
// lies above it, and init1() runs last because it works on the parts, the list and the cover.
void Main::construct() {
    part = rt::part<rt::MovieClip>(*this, "part");
    xRay = rt::part<XRay>(*this, "xRay");
    scanResult = rt::part<ScanResult>(*this, "scanResult");
    manualCb = rt::part<qzPhysicsUI::SCheckBox>(*this, "manualCb");
    autoCb = rt::part<qzPhysicsUI::SCheckBox>(*this, "autoCb");
    manualScanParam = rt::part<rt::DisplayObjectContainer>(*this, "manualScanParam");
    autoScanParam = rt::part<rt::DisplayObjectContainer>(*this, "autoScanParam");
    if (manualScanParam) manualAngleTxt = rt::part<rt::TextField>(*manualScanParam, "manualAngleTxt");
    if (autoScanParam) {
        numberOfScanTxt = rt::part<rt::TextField>(*autoScanParam, "numberOfScanTxt");
        sepTxt = rt::part<rt::TextField>(*autoScanParam, "sepTxt");
        numLeftButton = rt::part(*autoScanParam, "numLeftButton");
        numRightButton = rt::part(*autoScanParam, "numRightButton");
    }
    scanButton = rt::part(*this, "scanButton");
    scanCountTxt = rt::part<rt::TextField>(*this, "scanCountTxt");
    _scanNum = SCAN_NUM_ARRAY[0];

    partSelect = qzPhysicsUI::ComboBox::create(rt::part<rt::MovieClip>(*this, "partSelectUI"),
                                               rowSymbolName(m_edition));
    partSelect->setX(PART_LIST_X);
    partSelect->setY(PART_LIST_Y);
    if (partSelect->parent()) setChildIndex(partSelect, numChildren() - 1);
    for (const auto& entry : PART_TEXTS)
        partSelect->addItem(std::make_shared<qzPhysicsUI::ComboItem>(std::string(labelOf(entry, m_edition)),
                                                                     std::string(entry.data)));
    partSelect->addEventListener(rt::Event::CHANGE, this, &Main::onSelectPart);

    if (xRay) xRay->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Main::onXRayMouseHandler);
    // One capture listener on the document hears the changes of both check boxes on the way down
    // to them; the handler tells the boxes apart by the event's target.
    addEventListener(qzPhysicsUI::SCheckBoxEvent::CHANGE, this, &Main::onCheckBoxSelectHandler,
                     rt::Phase::Capture);
    // Clicks on the buttons are also caught here on the document and told apart by the target's
    // name.
    addEventListener(rt::MouseEvent::CLICK, this, &Main::onMouseClickHandler);
    autoTimer.addEventListener(rt::TimerEvent::TIMER, this, &Main::onAutoScanHandler);

    stopControlWindow = std::make_shared<rt::Sprite>();
    stopControlWindow->setName("stopControlWindow");
    // The fill has alpha 0, so the cover takes up its area without being seen.
    stopControlWindow->graphics().beginFill(0x000000, 0);
    stopControlWindow->graphics().drawRect(0, 0, COVER_WIDTH, COVER_HEIGHT);
    stopControlWindow->graphics().endFill();
    addChild(stopControlWindow);
    stopControlWindow->setVisible(false);

    if (part) {
        part->setScaleX(PART_SCALE);
        part->setScaleY(PART_SCALE);
    }
    init1();
}

void Main::init1() {
    if (partSelect) partSelect->setSelectedIndex(0);
    if (part) part->gotoAndStop(ScanResult::CAGE_TYPE);
    stopWatchingPointer();
    // isManual and isAuto are not written here. They change only in onCheckBoxSelectHandler, in
    // answer to the boxes' change events.
    if (manualCb) manualCb->setChecked(true);
    if (autoCb) autoCb->setChecked(false);
    setRingRotation(0);
    setManualAngle(0);
    setScanCount(0);
    // The index and the number of scans must change together: index 0 stands for 2 scans, a step
    // of 180 degrees.
    autoScanIndex = 0;
    setScanNum(SCAN_NUM_ARRAY[0]);
    setSeriesInput(true);
    // A series still running would go on adding strips to the emptied picture.
    if (autoTimer.running()) autoTimer.stop();
    if (scanResult) scanResult->init();
}

void Main::setManualAngle(int a) {
    _manualAngle = a;
    show(manualAngleTxt, std::to_string(a));
}

// Besides showing the count, this keeps the Scan button and the picture in line with it. In manual
// mode the button turns grey when the count reaches 20; a count of 0 empties the picture and makes
// the button live in either mode. Callers therefore use setScanCount(0) to start afresh.
void Main::setScanCount(int count) {
    _scanCount = count;
    show(scanCountTxt, std::to_string(count));
    if (isManual) setLive(scanButton, count != MAX_SCAN_COUNT);
    if (count == 0) {
        if (scanResult) scanResult->init();
        setLive(scanButton, true);
    }
}

// n comes from SCAN_NUM_ARRAY and so is never 0. The text written to sepTxt is more than display,
// since scanStep() reads it back during a series; n = 8 writes 45.
void Main::setScanNum(int n) {
    _scanNum = n;
    show(numberOfScanTxt, std::to_string(n));
    show(sepTxt, rt::shortestDecimal(360.0 / n));
}

void Main::setRingRotation(double degrees) {
    if (xRay) xRay->setRotation(degrees);
}

// The step that sepTxt shows, read back from it; 360 / n when the field is missing or unreadable.
double Main::scanStep() const {
    const std::string text = sepTxt ? sepTxt->text() : std::string();
    double step = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), step);
    // The whole text must be a finite number: "45" is taken, while "45 deg" fails because
    // characters are left over. A missing field gives an empty text, which fails too and leads to
    // 360 / n.
    if (ec == std::errc() && end == text.data() + text.size() && std::isfinite(step)) return step;
    rt::debug("CT scanning: the step " + rt::quoted(text) + " is no number, 360/n taken");
    return 360.0 / _scanNum;
}

// The angle is read from the ring, so the ring must be turned before this is called. It is brought
// into 0..359 first: a rotation of -90 scans at 270. The count goes up by one and cannot be 0
// here, so setScanCount() leaves the new strip in place.
void Main::takeScan() {
    const int angle = scanAngle(xRay ? xRay->rotation() : 0);
    if (scanResult && part) scanResult->scan(*part, angle);
    setScanCount(_scanCount + 1);
    setManualAngle(angle);
    if (xRay) xRay->scan();
}

// Series input: the scan and step buttons take the pointer (keeping their look) and the cover hides,
// or the other way round.
void Main::setSeriesInput(bool on) {
    setPointerInput(scanButton, on);
    setPointerInput(numLeftButton, on);
    setPointerInput(numRightButton, on);
    if (stopControlWindow) stopControlWindow->setVisible(!on);
}

// The listeners are taken off the stage remembered at the press, not off stage(), which may have
// changed since. With no drag under way, or with that stage gone, only the state is cleared.
void Main::stopWatchingPointer() {
    isDown = false;
    auto stage = m_pointerStage.lock();
    m_pointerStage.reset();
    if (!stage) return;
    stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Main::onXRayMouseHandler);
    stage->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &Main::onXRayMouseHandler);
}

void Main::onSelectPart(rt::Event&) {
    const auto entry = partSelect ? partSelect->selectedItem() : nullptr;
    // The pointer form of any_cast gives null instead of throwing when the entry holds no string;
    // the part then keeps its frame.
    const auto* label = entry ? std::any_cast<std::string>(&entry->data) : nullptr;
    if (part && label) part->gotoAndStop(*label);
    if (scanResult) scanResult->init();
    // The strips so far belong to the former part, so count, ring and angle start again from 0.
    setScanCount(0);
    setRingRotation(0);
    setManualAngle(0);
}

void Main::onXRayMouseHandler(rt::MouseEvent& e) {
    // A release always ends the drag, so no stage listener outlives it.
    if (e.type() == rt::MouseEvent::MOUSE_UP) {
        stopWatchingPointer();
        return;
    }
    if (!isManual) return;
    if (e.type() == rt::MouseEvent::MOUSE_DOWN) {
        rt::Stage* s = stage();
        if (!s) return;
        // Ends a drag whose release never arrived, so its listeners do not stay on the earlier
        // stage.
        stopWatchingPointer();
        isDown = true;
        auto shared = s->self<rt::Stage>();
        // Held weakly, so the document does not keep the stage alive. Listening on the stage lets
        // the drag go on when the pointer leaves the ring.
        m_pointerStage = shared;
        shared->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Main::onXRayMouseHandler);
        shared->addEventListener(rt::MouseEvent::MOUSE_UP, this, &Main::onXRayMouseHandler);
    } else if (e.type() == rt::MouseEvent::MOUSE_MOVE) {
        if (!isDown || !part) return;
        // The pointer is brought into the document's coordinates, in which the part's x and y are
        // given. A pointer 100 to the right of the part and level with it gives 180 - 90 = 90
        // degrees.
        const rt::Point pointer = globalToLocal({e.stageX(), e.stageY()});
        const double rotation = ringRotationToward(pointer.x - part->x(), pointer.y - part->y());
        setRingRotation(rotation);
        setManualAngle(scanAngle(rotation));
    }
}

void Main::onCheckBoxSelectHandler(rt::Event& e) {
    if (manualCb && e.target() == manualCb.get()) {
        // Ticking a box resets ring, angle, count and picture; unticking it only greys that mode's
        // parameters.
        isManual = manualCb->checked();
        if (isManual) {
            setRingRotation(0);
            setManualAngle(0);
            setScanCount(0);
            if (isAuto && autoCb) autoCb->setChecked(false);
            setLive(scanButton, _scanCount != MAX_SCAN_COUNT);
            setLive(manualScanParam, true);
        } else {
            setLive(manualScanParam, false);
        }
    } else if (autoCb && e.target() == autoCb.get()) {
        isAuto = autoCb->checked();
        if (isAuto) {
            setRingRotation(0);
            setManualAngle(0);
            // If unticking raises a change event, this handler runs again for manualCb, clears
            // isManual and greys the manual parameters before the lines below go on.
            if (isManual && manualCb) manualCb->setChecked(false);
            setLive(autoScanParam, true);
            setScanCount(0);
        } else {
            setLive(autoScanParam, false);
        }
    }
}

void Main::onAutoScanHandler(rt::Event&) {
    // The count of scans taken is also the index of the next one. With n = 4 the ticks scan at 0,
    // 90, 180 and 270 degrees; the fifth finds the count at 4, stops the timer and gives input
    // back.
    if (_scanCount < _scanNum) {
        // The ring is turned first because takeScan() reads its angle from it.
        setRingRotation(_scanCount * scanStep());
        takeScan();
        return;
    }
    autoTimer.stop();
    setSeriesInput(true);
}

void Main::onMouseClickHandler(rt::MouseEvent& e) {
    const auto* clicked = dynamic_cast<const rt::DisplayObject*>(e.target());
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == "scanButton") {
        if (isManual) {
            if (_scanCount < MAX_SCAN_COUNT) takeScan();
        } else if (isAuto) {
            if (scanResult) scanResult->init();
            setRingRotation(0);
            setScanCount(0);
            if (!autoTimer.running()) autoTimer.start();
            // This must follow setScanCount(0), which makes the Scan button live and so gives it
            // pointer input again.
            setSeriesInput(false);
        }
    } else if (name == "numLeftButton") {
        // The index moves before the array is read: from index 3 (8 scans) to index 2 (6 scans, 60
        // degrees). At either end of the array a click changes nothing.
        if (autoScanIndex > 0) setScanNum(SCAN_NUM_ARRAY[--autoScanIndex]);
    } else if (name == "numRightButton") {
        if (autoScanIndex < static_cast<int>(SCAN_NUM_ARRAY.size()) - 1)
            setScanNum(SCAN_NUM_ARRAY[++autoScanIndex]);
    } else if (name == "resetButton") {
        init1();
    } else if (name == "closeAppButton") {
        closeWindow();
    }
}

} // namespace qzPhysicsSimE40301
