// The Kepler's-laws document: the orbit view over the drawing area, the first and second law
// buttons with their panels, the eccentricity slider and its text, start, pause, reset and close.
#pragma once

#include "physics/qzPhysicsSimE10205/model/Edition.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "runtime/display/MouseEvent.h"

#include <memory>
#include <string>

namespace rt {
class TextField;
}

namespace qzPhysicsSimE10205 {

class ContentRander;
class MyEvent;
class law1ControlPanel_23;
class law2ControlPanel_34;

// The text of a slider value with at most two decimals: "0", "0.05", "0.40", "0.70".
std::string eccentricityText(double value);

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    static constexpr double START_ECCENTRICITY = 0.4;

    explicit Main(Edition edition) : m_edition(edition) {}

    using QZPhysicsBaseWindow::init;
    void init() override;

    const std::shared_ptr<ContentRander>& content() const { return mContentRander; }
    Edition edition() const { return m_edition; }

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    void clickFirstLawBtn();
    void clickSecondLawBtn();
    void clickStartBtn();
    void clickPauseBtn();
    void clickResetBtn();
    void eccentricityChangedHandler();
    void law1ConChangedHandler(rt::Event& e);
    void law2ConChangedHandler(rt::Event& e);
    void showBtns();
    void hideBtns();
    void onClick(rt::MouseEvent& e);

    const Edition m_edition;
    std::shared_ptr<ContentRander> mContentRander;
    std::shared_ptr<qzPhysicsUI::HScrollBar> eccentricitySlider;
    std::shared_ptr<rt::TextField> eccentricity_txt;
    std::shared_ptr<law1ControlPanel_23> law1ControlPanel;
    std::shared_ptr<law2ControlPanel_34> law2ControlPanel;
    std::shared_ptr<rt::DisplayObject> first_btn;
    std::shared_ptr<rt::DisplayObject> second_btn;
    std::shared_ptr<rt::DisplayObject> start_btn;
    std::shared_ptr<rt::DisplayObject> pause_btn;
    std::shared_ptr<rt::DisplayObject> reset_btn;
};

} // namespace qzPhysicsSimE10205
