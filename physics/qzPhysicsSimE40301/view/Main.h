// The CT scanning's document: a body part inside the X-ray ring, the picture that builds up scan by
// scan, the part list, manual scans by dragging the ring and pressing Scan (at most 20), automatic
// series of n scans at steps of 360/n degrees, one every 500 ms under an input cover, reset and close.
#pragma once

#include "physics/qzPhysicsSimE40301/model/Edition.h"
#include "physics/qzPhysicsUI/ComboBox.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "physics/qzPhysicsUI/SCheckBox.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

#include <memory>

namespace rt {
class TextField;
}

namespace qzPhysicsSimE40301 {

class ScanResult;
class XRay;

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    static constexpr double AUTO_SCAN_MS = 500;

    explicit Main(Edition edition);

    using QZPhysicsBaseWindow::init;
    void init() override;
    // The starting state; the construction, init() and the reset button run it.
    void init1();

    int manualAngle() const { return _manualAngle; }
    int scanCount() const { return _scanCount; }
    bool manualMode() const { return isManual; }
    bool autoMode() const { return isAuto; }
    bool seriesRunning() const { return autoTimer.running(); }
    const std::shared_ptr<rt::Sprite>& cover() const { return stopControlWindow; }
    const std::shared_ptr<qzPhysicsUI::ComboBox>& partList() const { return partSelect; }

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    void setManualAngle(int a);
    void setScanCount(int count);
    void setScanNum(int n);
    void setRingRotation(double degrees);
    void takeScan();
    void setSeriesInput(bool on);
    void stopWatchingPointer();
    double scanStep() const;

    void onSelectPart(rt::Event& e);
    void onXRayMouseHandler(rt::MouseEvent& e);
    void onCheckBoxSelectHandler(rt::Event& e);
    void onAutoScanHandler(rt::Event& e);
    void onMouseClickHandler(rt::MouseEvent& e);

    const Edition m_edition;

    std::shared_ptr<qzPhysicsUI::ComboBox> partSelect;
    int _manualAngle{0};
    int _scanCount{0};
    int _scanNum{0};
    bool isDown{false};
    bool isManual{true};
    bool isAuto{false};
    rt::Timer autoTimer{AUTO_SCAN_MS};
    std::shared_ptr<rt::Sprite> stopControlWindow;
    int autoScanIndex{0};
    // The stage whose moves and releases are watched while the ring is held.
    std::weak_ptr<rt::Stage> m_pointerStage;

    std::shared_ptr<rt::MovieClip> part;
    std::shared_ptr<XRay> xRay;
    std::shared_ptr<ScanResult> scanResult;
    std::shared_ptr<qzPhysicsUI::SCheckBox> manualCb;
    std::shared_ptr<qzPhysicsUI::SCheckBox> autoCb;
    std::shared_ptr<rt::DisplayObjectContainer> manualScanParam;
    std::shared_ptr<rt::DisplayObjectContainer> autoScanParam;
    std::shared_ptr<rt::TextField> manualAngleTxt;
    std::shared_ptr<rt::TextField> numberOfScanTxt;
    std::shared_ptr<rt::TextField> sepTxt;
    std::shared_ptr<rt::DisplayObject> numLeftButton;
    std::shared_ptr<rt::DisplayObject> numRightButton;
    std::shared_ptr<rt::DisplayObject> scanButton;
    std::shared_ptr<rt::TextField> scanCountTxt;
};

} // namespace qzPhysicsSimE40301
