/*
 * Counts calls of update() as frames and, once at least 1000 ms have passed, turns the count into
 * a rate. refresh() then reads the memory, adds one point to each history and redraws the text and
 * the graph. Frame times come from the stage's clock, or from the current clock while the panel is
 * on no stage. Use create() to make a panel, because build() adds the text field and the graph
 * shape that the later steps write to.
 */
#include "runtime/widgets/FrameRateMonitor.h"

#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rt {

namespace {
constexpr uint32_t FPS_COLOUR = 0xFFFF00;
constexpr uint32_t MS_COLOUR = 0x00FF00;
constexpr uint32_t MEMORY_COLOUR = 0x00FFFF;
constexpr uint32_t PEAK_COLOUR = 0xFF0070;
} // namespace

std::shared_ptr<FrameRateMonitor> FrameRateMonitor::create(std::shared_ptr<ProcessMemory> memory) {
    auto monitor = std::make_shared<FrameRateMonitor>(std::move(memory));
    monitor->build();
    return monitor;
}

void FrameRateMonitor::build() {
    setMouseChildren(false);
    graphics().beginFill(0x000033, 0.8);
    graphics().drawRect(0, 0, WIDTH, TEXT_HEIGHT + GRAPH_HEIGHT);
    graphics().endFill();

    m_text = std::make_shared<TextField>();
    TextFormat format;
    format.size = 10;
    format.color = 0xFFFFFF;
    format.leading = 1;
    m_text->setDefaultTextFormat(format);
    m_text->setSelectable(false);
    m_text->setMouseEnabled(false);
    m_text->setBox({0, 0, WIDTH, TEXT_HEIGHT});
    addChild(m_text);

    m_graph = std::make_shared<Shape>();
    m_graph->setY(TEXT_HEIGHT);
    addChild(m_graph);
    writeText();
}

const Clock& FrameRateMonitor::clock() const {
    if (const Stage* s = stage()) return s->clock();
    return Clock::current();
}

double FrameRateMonitor::targetRate() const { return clock().frameRate(); }

void FrameRateMonitor::update() {
    const double now = clock().now();
    // The first call has no frame before it, so it only opens the window and is not counted. Calls
    // at 0, 20, 40 and so on up to 1000 ms make 50 frames, not 51.
    if (!m_lastTick) {
        m_lastTick = now;
        m_windowStart = now;
        writeText();
        return;
    }
    m_msPerFrame = now - *m_lastTick;
    m_lastTick = now;
    ++m_framesInWindow;
    const double elapsed = now - m_windowStart;
    // The frame time is stored on every call, but the text shows it only after a refresh.
    if (elapsed >= 1000) refresh(elapsed);
}

void FrameRateMonitor::refresh(double elapsedMs) {
    // Divides by the real length of the window, which can exceed a second: 30 frames in 1200 ms
    // are 25 a second.
    m_fps = m_framesInWindow * 1000.0 / elapsedMs;
    m_framesInWindow = 0;
    // The last counted frame closes this window and opens the next, so no time is lost between
    // them.
    m_windowStart = *m_lastTick;
    m_memory = m_memorySource ? m_memorySource->bytesInUse() : std::nullopt;
    // A missing reading leaves the peak as it was.
    if (m_memory && (!m_peak || *m_memory > *m_peak)) m_peak = m_memory;

    m_fpsHistory.push_back(*m_fps);
    // An unknown amount is stored as 0 to keep both histories the same length, which lets them be
    // trimmed together.
    m_memoryHistory.push_back(m_memory ? static_cast<double>(*m_memory) : 0.0);
    if (m_fpsHistory.size() > GRAPH_SAMPLES) {
        m_fpsHistory.pop_front();
        m_memoryHistory.pop_front();
    }
    writeText();
    drawGraph();
}

// A megabyte is 1024 * 1024 bytes here, so 1572864 bytes read "1.5 MB".
std::string FrameRateMonitor::megabytes(std::optional<std::uint64_t> bytes) {
    if (!bytes) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(*bytes) / (1024.0 * 1024.0));
    return text;
}

void FrameRateMonitor::writeText() {
    if (!m_text) return;
    char fps[48];
    if (m_fps)
        std::snprintf(fps, sizeof fps, "FPS: %.0f / %.0f", std::round(*m_fps), targetRate());
    else
        std::snprintf(fps, sizeof fps, "FPS: - / %.0f", targetRate());
    char ms[32];
    std::snprintf(ms, sizeof ms, "MS: %.0f", m_msPerFrame);
    // The order of these four lines must match the order of the colours below.
    m_text->setText(std::string(fps) + "\n" + ms + "\nMEM: " + megabytes(m_memory) +
                    "\nMAX: " + megabytes(m_peak));
    TextFormat colour;
    const std::string all = m_text->text();
    // One colour a line, as in the graph.
    const uint32_t colours[] = {FPS_COLOUR, MS_COLOUR, MEMORY_COLOUR, PEAK_COLOUR};
    std::size_t begin = 0;
    for (uint32_t c : colours) {
        std::size_t end = all.find('\n', begin);
        // The last line has no line break after it, so it ends with the text.
        if (end == std::string::npos) end = all.size();
        colour.color = c;
        m_text->setTextFormat(colour, static_cast<int>(begin), static_cast<int>(end));
        begin = end + 1;
    }
}

void FrameRateMonitor::drawGraph() {
    Graphics& g = m_graph->graphics();
    g.clear();
    // A line needs two points; until then the graph stays empty.
    if (m_fpsHistory.size() < 2) return;
    // 40 samples have 39 gaps, so one step is 80 / 39, about 2.05 pixels.
    const double step = WIDTH / static_cast<double>(GRAPH_SAMPLES - 1);
    // The scale reaches at least the target rate, so a slow run is drawn low instead of filling
    // the height.
    const double fpsTop = std::max(targetRate(), *std::max_element(m_fpsHistory.begin(), m_fpsHistory.end()));
    const double memoryTop = m_peak ? static_cast<double>(*m_peak) : 0.0;
    auto plot = [&](const std::deque<double>& values, double top, uint32_t colour) {
        // Guards the division below, and skips the memory line while no memory figure is known.
        if (top <= 0) return;
        g.lineStyle(1, colour);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double x = static_cast<double>(i) * step;
            // Leaves one pixel free at the top and bottom: 0 is drawn at y 29, half of top at 15
            // and top itself at 1.
            const double y = GRAPH_HEIGHT - 1 - (GRAPH_HEIGHT - 2) * std::min(values[i] / top, 1.0);
            i == 0 ? g.moveTo(x, y) : g.lineTo(x, y);
        }
    };
    plot(m_fpsHistory, fpsTop, FPS_COLOUR);
    plot(m_memoryHistory, memoryTop, MEMORY_COLOUR);
}

} // namespace rt
