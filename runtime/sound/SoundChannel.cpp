/*
 * Mixes one playing sound into an accumulator shared with other channels. render() takes frames
 * from a fixed buffer, with loops, or from blocks a generated sound supplies through "sampleData"
 * events. Running out of frames only sets the state to Ended; notifyIfEnded() later sends the
 * completion event, once. A stop() before that suppresses the event.
 */
#include "runtime/sound/SoundChannel.h"

#include "runtime/core/Debug.h"
#include "runtime/sound/AudioFormat.h"
#include "runtime/sound/SampleDataEvent.h"
#include "runtime/sound/Sound.h"

#include <algorithm>

namespace rt {

namespace {
// Left and right gains of a transform; pan takes away from the opposite side only.
void gains(const SoundTransform& t, float& left, float& right) {
    double pan = std::clamp(t.pan, -1.0, 1.0);
    // std::clamp passes a NaN through, and NaN is the one value unequal to itself.
    if (!(pan == pan)) pan = 0;
    // Volume 0.8 with pan 0.5 gives left 0.4 and right 0.8.
    left = static_cast<float>(t.volume * (pan > 0 ? 1 - pan : 1));
    right = static_cast<float>(t.volume * (pan < 0 ? 1 + pan : 1));
}

// Adds n interleaved stereo frames from src to dst, each side scaled by its gain.
void mixInto(float* dst, const float* src, std::size_t n, float left, float right) {
    for (std::size_t i = 0; i < n; ++i) {
        dst[2 * i] += src[2 * i] * left;
        dst[2 * i + 1] += src[2 * i + 1] * right;
    }
}
} // namespace

SoundChannel::SoundChannel(std::shared_ptr<const std::vector<float>> frames, std::size_t startFrame,
                           int plays, SoundTransform transform)
    : m_transform(transform), m_frames(std::move(frames)), m_loopStart(startFrame), m_cursor(startFrame),
      m_playsLeft(std::max(plays, 1)) {}

SoundChannel::SoundChannel(std::shared_ptr<Sound> stream, SoundTransform transform)
    : m_transform(transform), m_stream(std::move(stream)) {
    // requestBlock() swaps the two buffers, so both get room for a full block.
    m_block.reserve(kStreamBlockMaxFrames * 2);
    m_nextBlock.reserve(kStreamBlockMaxFrames * 2);
}

// For a buffer this is the place in the sound, which jumps back on a loop; for a stream it is the
// total played.
double SoundChannel::position() const {
    auto frames = m_frames ? m_cursor : m_framesPlayed;
    return static_cast<double>(frames) / kFramesPerMs;
}

void SoundChannel::stop() {
    // An ended channel that has not been notified yet can still be stopped, which cancels its
    // completion event.
    if (m_state == State::Playing || m_state == State::Ended) m_state = State::Stopped;
}

void SoundChannel::render(float* accumulator, std::size_t frames) {
    if (m_state != State::Playing) return;
    if (m_stream)
        renderStream(accumulator, frames);
    else
        renderFrames(accumulator, frames);
}

void SoundChannel::renderFrames(float* acc, std::size_t frames) {
    float gl = 0, gr = 0;
    gains(m_transform, gl, gr);
    const float* data = m_frames->data();
    std::size_t end = m_frames->size() / 2;
    // A start at or past the end, or an empty buffer, ends at once, however many plays are left.
    if (m_loopStart >= end) {
        m_cursor = end;
        m_state = State::Ended;
        return;
    }
    std::size_t done = 0;
    while (done < frames) {
        // With 1000 frames, a loop start of 200, the cursor at 900 and two plays left, a request
        // for 512 mixes 100 frames, jumps back to 200 and mixes 412 more, leaving the cursor at
        // 612.
        std::size_t n = std::min(end - m_cursor, frames - done);
        mixInto(acc + 2 * done, data + 2 * m_cursor, n, gl, gr);
        m_cursor += n;
        done += n;
        if (m_cursor < end) continue;
        if (--m_playsLeft > 0) {
            m_cursor = m_loopStart;
        } else {
            m_state = State::Ended;
            return;
        }
    }
}

void SoundChannel::renderStream(float* acc, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames) {
        // The block is used up. After a short block no further one is requested.
        if (m_blockRead * 2 >= m_block.size()) {
            if (m_lastBlock) {
                m_state = State::Ended;
                return;
            }
            requestBlock();
            if (m_state != State::Playing) return; // a listener stopped it
            if (m_block.empty()) {
                m_state = State::Ended;
                return;
            }
        }
        float gl = 0, gr = 0;
        gains(m_transform, gl, gr);
        std::size_t n = std::min(m_block.size() / 2 - m_blockRead, frames - done);
        mixInto(acc + 2 * done, m_block.data() + 2 * m_blockRead, n, gl, gr);
        m_blockRead += n;
        m_framesPlayed += n;
        done += n;
    }
    // Ends in this render when the last block is just used up, rather than waiting for the next
    // call.
    if (m_lastBlock && m_blockRead * 2 >= m_block.size()) m_state = State::Ended;
}

void SoundChannel::requestBlock() {
    m_nextBlock.clear();
    auto keep = m_stream; // a listener may drop its last reference to the sound
    keep->dispatchEvent(SampleDataEvent(m_framesSupplied, m_nextBlock));
    if (m_nextBlock.size() % 2 != 0) {
        debug("sound: a generated block ended in half a frame; the odd sample is dropped");
        m_nextBlock.pop_back();
    }
    // The used block becomes the buffer for the next request, so its memory is reused.
    std::swap(m_block, m_nextBlock);
    m_blockRead = 0;
    m_framesSupplied += m_block.size() / 2;
    // A block of 2048 frames keeps the stream going; one of 2047 is still played, but is the last.
    if (m_block.size() / 2 < kStreamBlockMinFrames) m_lastBlock = true;
}

void SoundChannel::notifyIfEnded() {
    if (m_state != State::Ended) return;
    // Set before the dispatch, so that a listener calling back in here does not get the event
    // twice.
    m_state = State::Notified;
    m_stream.reset();
    dispatchEvent(Event(SOUND_COMPLETE));
}

} // namespace rt
