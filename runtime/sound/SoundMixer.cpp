#include "runtime/sound/SoundMixer.h"

#include "runtime/sound/SoundChannel.h"

#include <algorithm>

namespace rt {

void SoundMixer::add(std::shared_ptr<SoundChannel> channel) {
    if (channel) m_channels.push_back(std::move(channel));
}

void SoundMixer::stopAll() {
    for (auto& c : m_channels)
        c->stop();
    for (auto& c : m_ended)
        c->stop();
    // During a mix the list is being walked; the mix drops the stopped channels when it ends.
    if (!m_mixing) m_channels.clear();
}

void SoundMixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    m_mixing = true;
    // Channels started by a listener during the mix join the next block.
    for (std::size_t i = 0, n = m_channels.size(); i < n; ++i) {
        auto channel = m_channels[i];
        channel->render(out, frames);
        if (channel->m_state == SoundChannel::State::Ended) m_ended.push_back(channel);
    }
    m_mixing = false;
    std::erase_if(m_channels, [](const auto& c) { return c->m_state != SoundChannel::State::Playing; });

    auto gain = static_cast<float>(m_transform.volume);
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        float s = out[i] * gain;
        // Saturate; a NaN written by a generated stream becomes silence.
        out[i] = s > 1.0f ? 1.0f : s < -1.0f ? -1.0f : s == s ? s : 0.0f;
    }

    // A completion listener may stop all sound; the channels not yet told then stay silent.
    for (std::size_t i = 0; i < m_ended.size(); ++i) {
        auto channel = m_ended[i];
        channel->notifyIfEnded();
    }
    m_ended.clear();
}

} // namespace rt
