// The radioactive decay's document; see Main.h.
#include "Main.h"

#include "Ball.h"
#include "physics/qzPhysicsBook5Sim2_2/model/Decay.h"
#include "physics/qzPhysicsBook5Sim2_2/model/KindTexts.h"
#include "physics/qzPhysicsUI/DataProvider.h"
#include "physics/qzPhysicsUI/UIController.h"
#include "runtime/assets/Part.h"
#include "runtime/display/Stage.h"

#include <any>
#include <string>

namespace qzPhysicsBook5Sim2_2 {

namespace {

// The stage rate while the document is between its add and the host's init().
constexpr double ADDED_FRAME_RATE = 24;

void setShown(const std::shared_ptr<rt::DisplayObject>& object, bool shown) {
    if (object) object->setVisible(shown);
}

} // namespace

// The balls share this one settings object, so a write to its speed or amplitude reaches them all;
// a running hop keeps the duration it started with.
Main::Main(Edition edition, UniformSource uniform)
    : m_edition(edition),
      m_jiggle(std::make_shared<JiggleSettings>(JiggleSettings{0, 1, std::move(uniform)})) {}

void Main::init() {
    // The change event of the selection runs resetType() for alpha.
    if (typeComboBox) typeComboBox->setSelectedIndex(0);
    reset();
    // Puts back the rate that onAddToStageHandler() saved before it set its own.
    if (rt::Stage* s = stage(); s && sFrame) s->setFrameRate(*sFrame);
}

void Main::reset() {
    if (!isInit) {
        isInit = true;
        build();
    }
    // Comes before the clips are rewound, so that no later frame tick of a stopped clip can reach
    // settle().
    stopWatching();
    for (const auto& clip : aniArray) {
        if (!clip) continue;
        clip->gotoAndStop(1);
        clip->setVisible(false);
    }
    setShown(textInfo, false);
    setShown(formulaInfo, false);
    if (decayButton) qzPhysicsUI::UIController::enableDisplayObject(*decayButton, true);
    // A delay left over from the previous decay would otherwise start the gamma clip or show an
    // equation after the reset.
    aniTimer.cancel();
    infoTimer.cancel();
}

void Main::build() {
    for (int i = 1; i <= BALL_TOTAL; ++i) {
        auto ball = rt::part<Ball>(*this, "ball" + std::to_string(i));
        if (ball) ball->setUp(m_jiggle);
        // A missing ball is stored as null too, which keeps ball n at index n - 1; settle() finds
        // the beta ball that way.
        ballArray.push_back(ball);
    }
    for (int i = 1; i <= ANI_TOTAL; ++i)
        aniArray.push_back(rt::part<rt::MovieClip>(*this, "ani" + std::to_string(i)));
    decayButton = rt::part(*this, "decayButton");
    textInfo = rt::part<rt::MovieClip>(*this, "textInfo");
    formulaInfo = rt::part<rt::MovieClip>(*this, "formulaInfo");
    stateLabel = rt::part(*this, "stateLabel");
    screenSwitch = rt::part<rt::MovieClip>(*this, "screenSwitch");
    // The library format has no frame scripts to hold this clip on its first frame.
    if (screenSwitch) screenSwitch->stop();

    typeComboBox = qzPhysicsUI::ComboBox::create(rt::part<rt::MovieClip>(*this, "typeDisplay"),
                                                 rowSymbolName(m_edition));
    auto provider = std::make_shared<qzPhysicsUI::DataProvider>();
    for (const auto& kind : KIND_TEXTS)
        provider->addItem(std::make_shared<qzPhysicsUI::ComboItem>(std::string(labelOf(kind, m_edition)),
                                                                   static_cast<int>(kind.data)));
    typeComboBox->setDataProvider(provider);
    // Added after the list is filled, so a change event sent during the filling does not run
    // resetType().
    typeComboBox->addEventListener(rt::Event::CHANGE, this, &Main::onTypeSelectHandler);
}

void Main::construct() {
    if (textInfo) textInfo->stop();
    if (formulaInfo) formulaInfo->stop();
    addEventListener(rt::MouseEvent::CLICK, this, &Main::onClickHandler);
    if (typeComboBox) typeComboBox->setSelectedIndex(0);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &Main::onAddToStageHandler);
}

void Main::resetType() {
    reset();
    // The pointer form of any_cast gives null for an empty value or another type. It must ask for
    // int, the type build() stores, although kinds are unsigned elsewhere.
    const int* data = typeComboBox ? std::any_cast<int>(&typeComboBox->value()) : nullptr;
    if (!data) return;
    setType(static_cast<unsigned>(*data));
    if (textInfo) textInfo->gotoAndStop(static_cast<int>(m_type));
    if (formulaInfo) formulaInfo->gotoAndStop(static_cast<int>(m_type));
}

void Main::setType(unsigned kind) {
    m_type = kind;
    setShown(stateLabel, true);
    // Both settings are written before the loop, because startMove() draws its target and times
    // its first hop at once.
    m_jiggle->amplitude = UNSTABLE_AMPLITUDE;
    m_jiggle->speed = UNSTABLE_SPEED;
    for (const auto& ball : ballArray) {
        if (!ball) continue;
        ball->setVisible(true);
        // Also returns the beta ball to frame 1 after an earlier decay had turned it to frame 2.
        ball->setFixPosition();
        ball->startMove();
    }
}

void Main::decay() {
    if (m_type == ALPHA || m_type == BETA) {
        playAni();
        // A ball with 3 points left to go at speed 30 needs 0.1 s; at speed 2 the restarted hop
        // takes 1.5 s. Without the restart the slowing would show only from the next hop on.
        m_jiggle->speed = SLOW_SPEED;
        restartBallMove();
    } else if (m_type == GAMMA) {
        // Taken up by each ball with its next hop.
        m_jiggle->amplitude = GAMMA_AMPLITUDE;
        m_jiggle->speed = FAST_SPEED;
        // Gamma keeps the nucleus agitated for these 4 seconds before its clip starts, while alpha
        // and beta play theirs at once.
        aniTimer = rt::Delay(ANI_DELAY_MS, [this] { onAniTimerHandler(); });
    }
    setShown(textInfo, true);
    infoTimer = rt::Delay(INFO_DELAY_MS, [this] { onInfoTimerHandler(); });
}

void Main::playAni() {
    // Type 0, before a kind is chosen, must stop here: the unsigned type - 1 below would wrap to a
    // huge index.
    if (m_type < 1 || m_type > aniArray.size()) return;
    const auto& clip = aniArray[m_type - 1];
    if (!clip) return;
    // Only one clip is watched at a time. The old listener has to go before m_watched is
    // overwritten, since that pointer is what removes it.
    stopWatching();
    clip->setVisible(true);
    clip->play();
    m_watched = clip;
    clip->addEventListener(rt::Event::ENTER_FRAME, this, &Main::onPlayAniHandler);
}

void Main::stopWatching() {
    if (!m_watched) return;
    m_watched->removeEventListener(rt::Event::ENTER_FRAME, this, &Main::onPlayAniHandler);
    m_watched.reset();
}

void Main::restartBallMove() {
    for (const auto& ball : ballArray)
        if (ball) ball->restartMove();
}

// Reached from the clip's frame ticks. The restarted hops run at the new speed to their old
// targets, and the smaller amplitude counts from the next draw.
void Main::settle() {
    setShown(stateLabel, false);
    m_jiggle->speed = NORMAL_SPEED;
    m_jiggle->amplitude = SETTLED_AMPLITUDE;
    if (m_type == BETA && ballArray.size() >= BETA_BALL && ballArray[BETA_BALL - 1])
        ballArray[BETA_BALL - 1]->gotoAndStop(2);
    restartBallMove();
}

void Main::onPlayAniHandler(rt::Event&) {
    // A copy, because stopWatching() clears m_watched while the clip still has to be rewound and
    // hidden.
    const auto clip = m_watched;
    if (!clip) return;
    // Alpha and beta end and settle on the same tick, the last frame. Gamma settles on frame 21
    // and, in a longer clip, ends on a later tick without settling again.
    const ClipStep step = clipStep(m_type, clip->currentFrame(), clip->totalFrames());
    if (step.ends) {
        stopWatching();
        clip->gotoAndStop(1);
        clip->setVisible(false);
    }
    if (step.settles) settle();
}

void Main::onAniTimerHandler() {
    if (m_type != GAMMA) return;
    playAni();
    m_jiggle->speed = SLOW_SPEED;
    restartBallMove();
    setShown(formulaInfo, true);
}

void Main::onInfoTimerHandler() {
    // Gamma is left out because its equation appears with its clip, in onAniTimerHandler().
    if (m_type == ALPHA || m_type == BETA) setShown(formulaInfo, true);
}

void Main::onTypeSelectHandler(rt::Event&) { resetType(); }

void Main::onClickHandler(rt::MouseEvent& e) {
    const auto* clicked = dynamic_cast<const rt::DisplayObject*>(e.target());
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (handleWindowButton(name, screenSwitch.get())) return;
    if (name == "decayButton") {
        // The button stays disabled until reset(), so clicking it cannot start a second decay over
        // the running one.
        if (decayButton) qzPhysicsUI::UIController::enableDisplayObject(*decayButton, false);
        decay();
    } else if (name == "resetButton") {
        resetType();
    }
}

void Main::onAddToStageHandler(rt::Event& e) {
    if (e.target() != this) return;
    if (rt::Stage* s = stage()) {
        // The rate must be saved before the next line replaces it, or init() would restore the
        // wrong one.
        sFrame = s->frameRate();
        s->setFrameRate(ADDED_FRAME_RATE);
    }
}

} // namespace qzPhysicsBook5Sim2_2
