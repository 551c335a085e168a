// The radioactive decay's document: a nucleus of 42 jiggling balls, the list of kinds of decay, the
// decay button that plays the kind's clip, description and equation while the nucleus settles, and
// reset and close.
#pragma once

#include "physics/qzPhysicsBook5Sim2_2/model/Edition.h"
#include "physics/qzPhysicsBook5Sim2_2/model/Jiggle.h"
#include "physics/qzPhysicsUI/ComboBox.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MouseEvent.h"

#include <memory>
#include <optional>
#include <vector>

namespace qzPhysicsBook5Sim2_2 {

class Ball;

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    explicit Main(Edition edition, UniformSource uniform = machineUniformSource());

    using QZPhysicsBaseWindow::init;
    void init() override;
    void reset() override;
    void resetType();
    void setType(unsigned kind);

    unsigned type() const { return m_type; }
    const JiggleSettings& jiggle() const { return *m_jiggle; }
    bool timersPending() const { return aniTimer.pending() || infoTimer.pending(); }

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    void build();
    void decay();
    void playAni();
    void restartBallMove();
    void settle();
    void stopWatching();
    void onPlayAniHandler(rt::Event& e);
    void onAniTimerHandler();
    void onInfoTimerHandler();
    void onTypeSelectHandler(rt::Event& e);
    void onClickHandler(rt::MouseEvent& e);
    void onAddToStageHandler(rt::Event& e);

    const Edition m_edition;
    const std::shared_ptr<JiggleSettings> m_jiggle;

    std::vector<std::shared_ptr<Ball>> ballArray;
    std::vector<std::shared_ptr<rt::MovieClip>> aniArray;
    std::shared_ptr<qzPhysicsUI::ComboBox> typeComboBox;
    unsigned m_type{0};
    rt::Delay aniTimer;
    rt::Delay infoTimer;
    bool isInit{false};
    // The stage rate when the document was last added; none before the first add.
    std::optional<double> sFrame;
    // The clip whose frame ticks are watched.
    std::shared_ptr<rt::MovieClip> m_watched;

    std::shared_ptr<rt::DisplayObject> decayButton;
    std::shared_ptr<rt::MovieClip> textInfo;
    std::shared_ptr<rt::MovieClip> formulaInfo;
    std::shared_ptr<rt::DisplayObject> stateLabel;
    std::shared_ptr<rt::MovieClip> screenSwitch;
};

} // namespace qzPhysicsBook5Sim2_2
