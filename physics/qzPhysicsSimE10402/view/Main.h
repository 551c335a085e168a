// The black-body document: the vertical slider and two step buttons set the temperature from 3000 K
// to 10000 K in steps of 25 K; each change rebuilds the radiation curve in a new container on top of
// the screen and writes the temperature in bold.
#pragma once

#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "physics/qzPhysicsUI/VScrollBar.h"
#include "runtime/core/Point.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

#include <memory>
#include <vector>

namespace qzPhysicsSimE10402 {

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    // Back to 6500 K: the knob, the curve and the readout.
    using QZPhysicsBaseWindow::init;
    void init() override;

    // Replaces the curve by the one for temperature T.
    void makeup(double T);

    double BAR_NOW() const { return m_barNow; }
    const std::shared_ptr<rt::Sprite>& pic() const { return m_pic; }

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    void startState();
    void showReadout();
    // A new container with the points drawn as one 2 px black line from the origin, on top.
    std::shared_ptr<rt::Sprite> drawgraphic(const std::vector<rt::Point>& points);
    void doSetScroll(rt::Event& e);
    void onScrollButtonHandler(rt::MouseEvent& e);
    void onClose(rt::MouseEvent& e);

    double m_barNow{0};
    std::shared_ptr<rt::Sprite> m_pic;

    std::shared_ptr<qzPhysicsUI::VScrollBar> slider;
    std::shared_ptr<rt::DisplayObject> addButton;
    std::shared_ptr<rt::DisplayObject> desButton;
    std::shared_ptr<rt::TextField> degreeTxt;
    std::shared_ptr<rt::DisplayObject> closeAppButton;
};

} // namespace qzPhysicsSimE10402
