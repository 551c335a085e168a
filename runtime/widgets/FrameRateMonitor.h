// A small panel of the running speed and memory: frames a second against the stage's frame rate,
// milliseconds of the last frame, memory in use and its highest value so far, and a graph of the
// last seconds' frame rate and memory. Its owner calls update() on every frame tick; the figures
// are refreshed once a second of the clock.
#pragma once

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/services/ProcessMemory.h"
#include "runtime/text/TextField.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class Clock;

class FrameRateMonitor : public Sprite {
public:
    static constexpr double WIDTH = 80;
    static constexpr double TEXT_HEIGHT = 62;
    static constexpr double GRAPH_HEIGHT = 30;
    static constexpr std::size_t GRAPH_SAMPLES = 40;

    // Without a memory service (or when it cannot say) the memory lines read "-".
    static std::shared_ptr<FrameRateMonitor> create(std::shared_ptr<ProcessMemory> memory);
    explicit FrameRateMonitor(std::shared_ptr<ProcessMemory> memory) : m_memorySource(std::move(memory)) {}

    void update();

    // The figures of the last whole second; none before the first one.
    std::optional<double> framesPerSecond() const { return m_fps; }
    double msPerFrame() const { return m_msPerFrame; }
    std::optional<std::uint64_t> memoryInUse() const { return m_memory; }
    std::optional<std::uint64_t> memoryPeak() const { return m_peak; }
    std::string text() const { return m_text ? m_text->text() : std::string(); }
    const std::deque<double>& fpsHistory() const { return m_fpsHistory; }

    std::string className() const override { return "FrameRateMonitor"; }

    // "12.3 MB" for a byte count, "-" for none.
    static std::string megabytes(std::optional<std::uint64_t> bytes);

private:
    void build();
    void refresh(double elapsedMs);
    void writeText();
    void drawGraph();
    const Clock& clock() const;
    double targetRate() const;

    std::shared_ptr<ProcessMemory> m_memorySource;
    std::shared_ptr<TextField> m_text;
    std::shared_ptr<Shape> m_graph;
    std::optional<double> m_lastTick;
    double m_windowStart{0};
    int m_framesInWindow{0};
    std::optional<double> m_fps;
    double m_msPerFrame{0};
    std::optional<std::uint64_t> m_memory;
    std::optional<std::uint64_t> m_peak;
    std::deque<double> m_fpsHistory;
    std::deque<double> m_memoryHistory;
};

} // namespace rt
