// The Doppler-of-sound document: a vehicle chosen on one of three buttons waits at the start of the
// road; a drive-by moves it past the listener on a timer whose period follows the speed set on the
// slider, while its siren plays through a varispeed player at the rate and volume of the drive-by
// model. Reset or another vehicle ends the drive-by; close goes back to the shelf.
#pragma once

#include "physics/qzPhysicsSimE10404/components/VarispeedSound.h"
#include "physics/qzPhysicsSimE10404/view/VehicleHost.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

#include <array>
#include <memory>

namespace qzPhysicsSimE10404 {

class VehicleButton;

class Main : public qzPhysicsUI::QZPhysicsBaseWindow, public VehicleHost {
public:
    explicit Main(bool chinese) : m_chinese(chinese) {}

    // Slider back at 5, drive-by ended, no vehicle on the road; the last choice t stays.
    using QZPhysicsBaseWindow::init;
    void init() override;

    void setT(int n) override { t = n; }
    void btnreset(int n) override;
    void initcar(int n) override;
    // Starts the drive-by of the vehicle t at the slider's speed.
    void doPlay();
    // Ends the drive-by and takes the vehicle off the road.
    void doReset();

    double getrate() const;
    double getvolume() const;

    int chosen() const { return t; }
    double progress() const { return myprogress; }
    double speed() const { return myspeed; }
    const std::shared_ptr<rt::MovieClip>& vehicle() const { return car; }
    const std::shared_ptr<rt::Sprite>& carPanel() const { return carpanel; }
    const components::VarispeedSound* player() const { return m.get(); }
    const rt::Timer* timer() const { return tm.get(); }

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    void doadjust(rt::Event& e);
    void onClick(rt::MouseEvent& e);
    void stopDriveBy();
    void removeCar();
    void showDial(bool shown);
    void enable(const std::shared_ptr<rt::DisplayObject>& object, bool able);

    const bool m_chinese;
    int t{1};
    double myprogress{0};
    double myspeed{5};
    std::shared_ptr<rt::MovieClip> car;
    std::shared_ptr<rt::Sprite> carpanel;
    std::unique_ptr<components::VarispeedSound> m;
    std::unique_ptr<rt::Timer> tm;

    std::shared_ptr<qzPhysicsUI::HScrollBar> newslider;
    std::array<std::shared_ptr<VehicleButton>, 3> buttons;
    std::shared_ptr<rt::DisplayObject> dialButton;
    std::shared_ptr<rt::DisplayObject> resetButton;
    std::shared_ptr<rt::DisplayObject> closeAppButton;
    std::shared_ptr<rt::DisplayObject> panelmask;
};

} // namespace qzPhysicsSimE10404
