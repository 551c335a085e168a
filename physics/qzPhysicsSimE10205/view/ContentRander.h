// The Kepler orbit view: the Sun at one focus of an ellipse, the planet running on it counterclockwise
// at 16/15 (1 + e) degrees about the empty focus every 30 ms, and the drawings of the two laws: r1
// and r2 with the semi-axes and the centre (first law), or twenty sectors of equal time filled as the
// planet sweeps them, with a chime before each boundary (second law).
#pragma once

#include "physics/qzPhysicsSimE10205/model/Orbit.h"
#include "runtime/core/Point.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>

namespace rt {
class Sound;
}

namespace qzPhysicsSimE10205 {

class SmartLine;

class ContentRander : public rt::Sprite {
public:
    static constexpr double TICK_MS = 30;
    static constexpr std::array<std::uint32_t, 2> FillColors_arr{0x9966FF, 0x81007F};

    // The view with its children, its timer and its sound (the constructor cannot add children).
    static std::shared_ptr<ContentRander> create();

    void setParentHeight(double h);
    void setEccentricity(double e);
    // 0 the orbit alone, 1 the first law, 2 (and above) the second law. Does not redraw.
    void showLaw(int n);
    void setShowSemiA(bool on);
    void setShowSemiB(bool on);
    void setShowCenter(bool on);
    void startAnima();
    void stopAnima();
    void reset();
    void reDraw();
    void init();

    bool playSound_flag{true};

    // The Sun's distance at that angle in degrees on the current orbit.
    double getR1ByAngel(double degrees) const {
        return qzPhysicsSimE10205::getR1ByAngel(m_orbit.eccentricity, degrees);
    }

    rt::Point sunPos() const { return SUN_POS; }
    rt::Point planetPos() const;
    const OrbitLayout& orbit() const { return m_orbit; }
    double eccentricity() const { return m_orbit.eccentricity; }
    int lawID() const { return m_lawID; }
    double nowDegree() const { return m_nowDegree; }
    double angelVel() const { return m_angelVel; }
    bool allFilled() const { return m_allFilled; }
    bool running() const { return m_timer.running(); }
    // Audible plays of the sector sound since construction.
    int fillSoundPlays() const { return m_fillSoundPlays; }
    const std::array<rt::Point, SECTOR_COUNT>& boundaries() const { return standFillPoses_arr; }
    const std::shared_ptr<rt::Shape>& fillLayer(int k) const { return m_fillLayers[k]; }
    const std::shared_ptr<rt::Sprite>& fillContainer() const { return m_fillContainer; }
    const std::shared_ptr<rt::Shape>& lineCanvas() const { return m_lineCanvas; }
    const std::shared_ptr<SmartLine>& semiALine() const { return m_semiA; }
    const std::shared_ptr<SmartLine>& semiBLine() const { return m_semiB; }
    const std::shared_ptr<rt::DisplayObject>& centerMarker() const { return m_center; }
    const std::shared_ptr<rt::DisplayObject>& r1Text() const { return m_r1Text; }
    const std::shared_ptr<rt::DisplayObject>& r2Text() const { return m_r2Text; }

    std::string className() const override { return "ContentRander"; }

private:
    void build();
    void onTick(rt::Event& e);
    void fillStep(double radian, rt::Point planet);
    void doFill(int k, rt::Point p, rt::Point q);
    void playFillSound();
    void drawOrbit();

    rt::Point SUN_POS{SUN_X, 0};
    OrbitLayout m_orbit;
    int m_lawID{0};
    double m_nowDegree{0};
    double m_angelVel{0};
    double lastRadian{0};
    rt::Point lastPos;
    bool m_allFilled{false};
    std::array<rt::Point, SECTOR_COUNT> standFillPoses_arr{};
    int m_fillSoundPlays{0};

    rt::Timer m_timer{TICK_MS};
    std::shared_ptr<rt::Sound> m_fillSound;
    std::shared_ptr<rt::Shape> m_orbitMask;
    std::shared_ptr<rt::Sprite> m_fillContainer;
    std::array<std::shared_ptr<rt::Shape>, SECTOR_COUNT> m_fillLayers;
    std::shared_ptr<rt::DisplayObject> m_sun;
    std::shared_ptr<SmartLine> m_semiA;
    std::shared_ptr<SmartLine> m_semiB;
    std::shared_ptr<rt::Shape> m_orbitLine;
    std::shared_ptr<rt::DisplayObject> m_planet;
    std::shared_ptr<rt::DisplayObject> m_center;
    std::shared_ptr<rt::DisplayObject> m_emptyFocus;
    std::shared_ptr<rt::Shape> m_lineCanvas;
    std::shared_ptr<rt::DisplayObject> m_r1Text;
    std::shared_ptr<rt::DisplayObject> m_r2Text;
};

} // namespace qzPhysicsSimE10205
