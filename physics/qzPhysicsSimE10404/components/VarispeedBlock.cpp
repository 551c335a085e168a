// One block of the varispeed player; see VarispeedBlock.h.
#include "physics/qzPhysicsSimE10404/components/VarispeedBlock.h"

#include <cmath>

namespace qzPhysicsSimE10404::components {

namespace {

// The frames a stretch of n output frames reads: its span at the rate and the two neighbours.
std::size_t framesNeeded(double n, double rate) { return static_cast<std::size_t>(std::ceil(n * rate)) + 2; }

} // namespace

std::size_t BlockWriter::extract(const FrameSource& source, std::size_t frames, std::size_t startFrame) {
    if (m_target.size() < 2 * frames) m_target.resize(2 * frames);
    m_got = source ? std::min(source(m_target.data(), frames, startFrame), frames) : 0;
    return m_got;
}

void BlockWriter::write(std::size_t n, double t, const BlockSettings& settings, std::vector<float>& out) {
    // A frame beyond those extracted takes the last one extracted, or silence when there is none.
    auto frameAt = [this](std::size_t k, double& l, double& r) {
        if (m_got == 0) {
            l = r = 0;
            return;
        }
        const std::size_t i = 2 * std::min(k, m_got - 1);
        l = m_target[i];
        r = m_target[i + 1];
    };
    const double volume = settings.volume;
    double l0 = 0, r0 = 0, l1 = 0, r1 = 0;
    bool read = false;
    std::size_t k = 0;
    out.reserve(out.size() + 2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(t);
        if (!read || index != k) {
            k = index;
            read = true;
            frameAt(k, l0, r0);
            frameAt(k + 1, l1, r1);
        }
        // The weight is the fractional part of the same t that gives the index, so that the two never
        // disagree by a whole frame where t crosses an integer.
        const double a = t - static_cast<double>(index);
        out.push_back(static_cast<float>((l0 + a * (l1 - l0)) * volume));
        out.push_back(static_cast<float>((r0 + a * (r1 - r0)) * volume));
        t += settings.rate;
    }
}

BlockOutcome BlockWriter::supply(const FrameSource& source, double& position, const BlockSettings& settings,
                                 std::vector<float>& out) {
    const double rate = settings.rate;
    const double scaled = static_cast<double>(BLOCK_SIZE) * rate;
    const double start = std::floor(position);
    const double fraction = position - start;
    const std::size_t need = framesNeeded(static_cast<double>(BLOCK_SIZE), rate);
    const std::size_t got = extract(source, need, static_cast<std::size_t>(start));
    const std::size_t n =
        got == need ? BLOCK_SIZE : static_cast<std::size_t>(static_cast<double>(got) / rate);
    write(n, fraction, settings, out);
    if (n >= BLOCK_SIZE) {
        position += scaled;
        return {n, false};
    }
    if (!settings.loop) {
        position = 0;
        return {n, true};
    }
    // The rest of the block from the source's start, again and again while the source is shorter.
    std::size_t written = n;
    double consumed = 0;
    while (written < BLOCK_SIZE) {
        const std::size_t rest = BLOCK_SIZE - written;
        const std::size_t restNeed = framesNeeded(static_cast<double>(rest), rate);
        const std::size_t restGot = extract(source, restNeed, 0);
        std::size_t m = rest;
        if (restGot == 0) {
            // An empty source: silence to the block's end.
            out.insert(out.end(), 2 * rest, 0.0f);
            consumed = 0;
            break;
        }
        if (restGot < restNeed)
            m = std::min(rest, std::max<std::size_t>(
                                   1, static_cast<std::size_t>(static_cast<double>(restGot) / rate)));
        write(m, 0, settings, out);
        written += m;
        consumed = static_cast<double>(m) * rate;
    }
    position = consumed;
    return {BLOCK_SIZE, false};
}

} // namespace qzPhysicsSimE10404::components
