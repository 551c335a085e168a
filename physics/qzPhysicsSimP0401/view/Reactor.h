// The pressurised-water reactor's document: the plant's running clips, the part buttons that light
// parts and explain them in the info panel, and the control button that lowers and raises the
// control rods in 13-second sequences, with their stop and start panels.
#pragma once

#include "lib/PartHost.h"
#include "physics/qzPhysicsSimP0401/model/Edition.h"
#include "physics/qzPhysicsSimP0401/model/RodsSequence.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/tween/Timeline.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace rt {
class TextField;
} // namespace rt

namespace qzPhysicsSimP0401 {

namespace lib {
class CustomButton;
class Highlight;
} // namespace lib

class Reactor : public qzPhysicsUI::QZPhysicsBaseWindow, public lib::PartHost {
public:
    explicit Reactor(Edition edition) : m_edition(edition) {}

    using QZPhysicsBaseWindow::init;
    // Back to the start: timelines cleared, rods up at once, tints and fades back in 0.5 s, labels
    // and panels hidden, the plant running, and the stage rate remembered on the last add.
    void init() override;

    const std::string& lastMC() const override { return m_lastMC; }
    void setLastMC(const std::string& name) override { m_lastMC = name; }
    void updateInfo(int part) override;

    void rodsMovingDown();
    void rodsMovingUp();
    void stopAllMovingMC();
    void upMode();

    bool rodsDown() const { return m_rodsDown; }
    const std::shared_ptr<rt::Timeline>& rodsDownTimeline() const { return t1; }
    const std::shared_ptr<rt::Timeline>& rodsUpTimeline() const { return t2; }
    // The stage rate remembered on the last add; none before the first.
    std::optional<double> sFrameRate() const { return m_sFrameRate; }

    std::string className() const override { return std::string(documentClassOf(m_edition)); }

protected:
    void construct() override;

private:
    // lowering: the caption at 6 s is the one of the rods down.
    std::shared_ptr<rt::Timeline> buildTimeline(std::span<const Step> steps, bool lowering);
    void cacheStillGlowTargets();
    void setCaption(bool rodsDown);
    void clearInfo();
    void hidePanels();
    void startMode();
    void btnControlDownHandler(rt::MouseEvent& e);
    void btnQuitDownHandler(rt::MouseEvent& e);
    void btn_closeDownHandler(rt::MouseEvent& e);
    void onAddedToStage(rt::Event& e);

    const Edition m_edition;
    bool m_rodsDown{false};
    std::shared_ptr<rt::Timeline> t1;
    std::shared_ptr<rt::Timeline> t2;
    std::string m_lastMC;
    std::optional<double> m_sFrameRate;

    std::shared_ptr<lib::CustomButton> btnControl;
    std::shared_ptr<rt::TextField> controlText;
    std::shared_ptr<lib::Highlight> part1;
    std::shared_ptr<rt::TextField> titlebox;
    std::shared_ptr<rt::TextField> infobox;
    std::shared_ptr<rt::DisplayObject> stopText;
    std::shared_ptr<rt::DisplayObject> startText;
};

} // namespace qzPhysicsSimP0401
