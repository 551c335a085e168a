// Output frame i lies at source position i * step, between source frames k and k + 1.
#include "runtime/sound/MixConverter.h"

#include "runtime/sound/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace rt {

MixConverter::MixConverter(int channels, int rate)
    : m_channels(static_cast<std::size_t>(std::max(channels, 1))), m_sameRate(rate == kMixRate),
      m_step(static_cast<double>(std::max(rate, 1)) / kMixRate) {}

// At the mix rate frames go straight to the output; otherwise they wait in m_source until they can
// be interpolated. Mono reads sample 0 for both sides.
void MixConverter::push(const float* samples, std::size_t frames) {
    std::vector<float>& to = m_sameRate ? m_out : m_source;
    std::size_t right = m_channels > 1 ? 1 : 0;
    to.reserve(to.size() + 2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        to.push_back(samples[i * m_channels]);
        to.push_back(samples[i * m_channels + right]);
    }
    m_pushed += frames;
    if (m_sameRate || m_pushed == 0) return;
    // Output frames whose right neighbour has arrived are final; their sources are no longer needed.
    std::size_t ready = m_out.size() / 2;
    // At 22050 Hz the step is 0.5. After 4 source frames the projection is 8, but output frame 6
    // lies at source 3 and needs frame 4, so ready stops at 6.
    while (ready < projectedFrames() &&
           static_cast<std::size_t>(static_cast<double>(ready) * m_step) + 1 < m_pushed)
        ++ready;
    emitUpTo(ready, m_pushed);
    std::size_t keepFrom = static_cast<std::size_t>(static_cast<double>(ready) * m_step);
    if (keepFrom > m_base && m_source.size() > 2) {
        // The last frame stays: the end's output frames may lean on it.
        std::size_t drop = std::min(keepFrom - m_base, m_source.size() / 2 - 1);
        // In that example keepFrom is 3: three frames are dropped, m_base becomes 3 and source
        // frame 3 stays.
        m_source.erase(m_source.begin(), m_source.begin() + static_cast<std::ptrdiff_t>(2 * drop));
        m_base += drop;
    }
}

std::size_t MixConverter::projectedFrames() const {
    if (m_sameRate || m_pushed == 0) return m_pushed;
    return static_cast<std::size_t>(std::llround(static_cast<double>(m_pushed) / m_step));
}

// Emits the tail that push() held back. m_pushed and m_base are not reset, so one converter serves
// one sound.
std::vector<float> MixConverter::finish() {
    if (!m_sameRate && m_pushed > 0) emitUpTo(projectedFrames(), m_pushed);
    m_source.clear();
    return std::move(m_out);
}

// Continues after the frames already in m_out. Source indexes are absolute, hence the subtraction
// of m_base. At the end k1 is clamped to k, so the last source frame is held instead of reading
// past it.
void MixConverter::emitUpTo(std::size_t outFrames, std::size_t sourceFrames) {
    auto left = [&](std::size_t k) { return m_source[2 * (k - m_base)]; };
    auto right = [&](std::size_t k) { return m_source[2 * (k - m_base) + 1]; };
    for (std::size_t i = m_out.size() / 2; i < outFrames; ++i) {
        double at = static_cast<double>(i) * m_step;
        std::size_t k = std::min(static_cast<std::size_t>(at), sourceFrames - 1);
        std::size_t k1 = std::min(k + 1, sourceFrames - 1);
        auto a = static_cast<float>(at - static_cast<double>(k));
        m_out.push_back(left(k) + a * (left(k1) - left(k)));
        m_out.push_back(right(k) + a * (right(k1) - right(k)));
    }
}

} // namespace rt
