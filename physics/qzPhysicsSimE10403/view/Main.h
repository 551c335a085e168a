// The wave-front Doppler document: Start gives the source the slider's speed and follows the
// slider until Stop; Reset brings slider, source and fronts back; Close goes back to the shelf.
#pragma once

#include "physics/qzPhysicsSimE10403/view/ContentRander.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "runtime/display/MouseEvent.h"

#include <memory>

namespace qzPhysicsSimE10403 {

constexpr double SLIDER_MIN = -10, SLIDER_MAX = 10, SLIDER_STEP = 0.1;

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    // Reset, then the street strips back at their start.
    using QZPhysicsBaseWindow::init;
    void init() override;

    void start();
    void stop();
    void resetAll();

    bool running() const { return m_running; }
    const std::shared_ptr<ContentRander>& content() const { return contentRander_mc; }

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    void followSlider(rt::Event& e);
    void onStart(rt::MouseEvent& e);
    void onStop(rt::MouseEvent& e);
    void onReset(rt::MouseEvent& e);
    void onClose(rt::MouseEvent& e);

    bool m_running{false};
    std::shared_ptr<rt::DisplayObject> start_btn;
    std::shared_ptr<rt::DisplayObject> stop_btn;
    std::shared_ptr<rt::DisplayObject> reset_btn;
    std::shared_ptr<rt::DisplayObject> closeAppButton;
    std::shared_ptr<qzPhysicsUI::HScrollBar> speedSlider;
    std::shared_ptr<ContentRander> contentRander_mc;
};

} // namespace qzPhysicsSimE10403
