// One wave front, and a front as a shape of its own (built, never shown on the module's screen).
#pragma once

#include "physics/qzPhysicsSimE10403/model/Waves.h"
#include "runtime/display/Shape.h"

#include <memory>

namespace qzPhysicsSimE10403 {

constexpr uint32_t FRONT_COLOUR = 0x5261BD;
constexpr double FRONT_LINE = 2;

// A front: its radius and centre; drift, growth and emission point come from its scene's medium.
class Wave {
public:
    explicit Wave(std::shared_ptr<const WaveMedium> medium) : m_medium(std::move(medium)) {}

    // Radius 0 at the emission point.
    void reset();
    // Grows by the medium's growth and drifts by its speed.
    void update();
    bool isOutStage() const;

    double r() const { return m_r; }
    void setR(double r) { m_r = r; }
    rt::Point nowPos() const { return m_nowPos; }

private:
    std::shared_ptr<const WaveMedium> m_medium;
    double m_r{0};
    rt::Point m_nowPos{};
};

// A circle of radius Origin_R scaled to its wave's radius and moved to its centre.
class WaveShape : public rt::Shape {
public:
    static constexpr int Origin_R = 1000;

    explicit WaveShape(std::shared_ptr<const WaveMedium> medium);

    void reset();
    void update();
    const Wave& myWave() const { return m_wave; }

    std::string className() const override { return "WaveShape"; }

private:
    Wave m_wave;
};

} // namespace qzPhysicsSimE10403
