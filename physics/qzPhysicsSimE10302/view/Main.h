// The escape-velocity document: a picker of seven bodies with its magnifier, the chosen body's mass
// and radius, the launch speed on a slider with plus and minus, and a rocket launched by a 30 ms
// timer whose three phase handlers (start-up, escape, fall) take turns on it.
#pragma once

#include "physics/qzPhysicsSimE10302/model/Bodies.h"
#include "physics/qzPhysicsSimE10302/model/Edition.h"
#include "physics/qzPhysicsSimE10302/model/Launch.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/text/TextField.h"

#include <array>
#include <memory>
#include <string>

namespace qzPhysicsSimE10302 {

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    explicit Main(Edition edition) : m_edition(edition) {}

    // Back to the start: no launch, Earth, speed 1.0 with the knob at 1, the remembered stage rate.
    using QZPhysicsBaseWindow::init;
    void init() override;
    // Controls enabled, outcome hidden, rocket shown, launch button at frame 1.
    void reset() override;

    // Chooses body `index` (0 to 6) and brings the rocket back; another index is ignored.
    void doSelection(int index);
    void enableTab();
    void disableTab();
    void enablescroll();
    void disablescroll();
    void fly();
    // Sets the speed from the slider's last value and writes the speed field; gives that text.
    std::string makeup();

    int idx() const { return m_idx; }
    double speed() const { return m_speed; }
    double myprogress() const { return m_flight.progress; }
    Phase phase() const { return m_flight.phase; }
    double sFrameRate() const { return m_sFrameRate; }
    Edition edition() const { return m_edition; }

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    struct BodyParts {
        std::shared_ptr<rt::Sprite> picker;
        std::shared_ptr<rt::DisplayObject> over;
        std::shared_ptr<rt::DisplayObject> display;
        std::shared_ptr<rt::TextField> label;
    };

    void findParts();
    // The first frame's state, also the end of init(): Earth chosen, no outcome, speed 1.0.
    void startState();
    void enableScrollControls(bool able);
    // Stops the launch where it is and puts the rocket upright on the ground at frame 1.
    void detachPhases();
    void groundRocket();
    void showRocketFrame(int frame);
    void apply(const TickEffects& effects);
    void startup(rt::Event& e);
    void run(rt::Event& e);
    void drop(rt::Event& e);
    void doSetScroll(rt::Event& e);
    void over(rt::MouseEvent& e);
    template <int K> void click(rt::MouseEvent&) { doSelection(K); }
    template <int K> void showtext(rt::MouseEvent&);
    template <int K> void hidetext(rt::MouseEvent&);
    template <int K> void listenPicker(bool on);
    void onClickHandler(rt::MouseEvent& e);
    void onScrollButtonHandler(rt::MouseEvent& e);
    void onCloseHandler(rt::MouseEvent& e);
    void onAddtoStageHandler(rt::Event& e);

    const Edition m_edition;
    bool m_partsFound{false};
    int m_idx{EARTH};
    double m_speed{1};
    double m_lastValue{1};
    Flight m_flight;
    std::unique_ptr<rt::Timer> tm;
    std::shared_ptr<rt::TextField> lastSelectTxt;
    double m_sFrameRate{0};

    std::array<BodyParts, BODY_COUNT> bodies;
    std::shared_ptr<rt::TextField> mass;
    std::shared_ptr<rt::TextField> radius;
    std::shared_ptr<rt::TextField> degree;
    std::shared_ptr<qzPhysicsUI::HScrollBar> slider;
    std::shared_ptr<rt::DisplayObject> addButton;
    std::shared_ptr<rt::DisplayObject> desButton;
    std::shared_ptr<rt::MovieClip> dialbtn;
    std::shared_ptr<rt::MovieClip> rocket;
    std::shared_ptr<rt::MovieClip> success;
    std::shared_ptr<rt::MovieClip> fail;
    std::shared_ptr<rt::DisplayObject> closeAppButton;
};

} // namespace qzPhysicsSimE10302
