// The geocentric model's document: the sky with the Earth, the Sun, the Moon and the five planets on
// their track runners, the planets' trails and the Earth-Sun line; seven check boxes that show or
// hide the orbit drawings and the trails; start, pause, reset and close. It owns the model clock,
// which a 30 ms timer advances by 30 ms of model time a tick.
#pragma once

#include "physics/qzPhysicsSimE10203/model/Edition.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "physics/qzPhysicsUI/SCheckBox.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

#include <array>
#include <memory>

namespace qzPhysicsSimE10203 {

class TrackRun;

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    explicit Main(Edition edition) : m_edition(edition) {}

    static constexpr double RUN_INTERVAL = 30;

    using QZPhysicsBaseWindow::init;
    void init() override { _init(); }

    double currentTotalTime() const { return m_currentTotalTime; }
    bool running() const { return timer && timer->running(); }
    Edition edition() const { return m_edition; }

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    struct Planet {
        std::shared_ptr<TrackRun> run;
        std::shared_ptr<rt::Sprite> trail;
        std::shared_ptr<qzPhysicsUI::SCheckBox> box;
    };

    void findParts();
    // Back to the paused start: boxes, buttons, runners, clock, the Earth-Sun line, the outer
    // planets lined up with the Sun.
    void _init();
    void straightLine();
    // Positions of the Earth and the Sun in stage coordinates (the top of the tree off stage).
    rt::Point earthPosition() const;
    rt::Point sunPosition() const;
    void onRunHandler(rt::Event& e);
    void onCheckBoxSelectHandler(rt::Event& e);
    void onMouseClickHandler(rt::MouseEvent& e);

    const Edition m_edition;
    std::unique_ptr<rt::Timer> timer;
    double m_currentTotalTime{0};

    std::shared_ptr<rt::DisplayObjectContainer> allStars;
    std::shared_ptr<rt::DisplayObject> earth;
    std::shared_ptr<rt::DisplayObject> earthName;
    std::shared_ptr<rt::Sprite> lineSprite;
    std::shared_ptr<TrackRun> sunRun;
    std::shared_ptr<TrackRun> moonRun;
    // Saturn, Jupiter, Mars, Venus, Mercury: the order in which the screen runs them.
    std::array<Planet, 5> planets;
    std::shared_ptr<qzPhysicsUI::SCheckBox> epiCb;
    std::shared_ptr<qzPhysicsUI::SCheckBox> defCb;
    std::shared_ptr<rt::DisplayObject> startButton;
    std::shared_ptr<rt::DisplayObject> pauseButton;
};

} // namespace qzPhysicsSimE10203
