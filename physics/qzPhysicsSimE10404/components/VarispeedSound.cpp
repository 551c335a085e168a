// The varispeed player; see VarispeedSound.h.
#include "physics/qzPhysicsSimE10404/components/VarispeedSound.h"

#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/core/Debug.h"
#include "runtime/sound/AudioFormat.h"
#include "runtime/sound/SampleDataEvent.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

namespace qzPhysicsSimE10404::components {

namespace {

// Feeds a generated stream with blocks resampled from a frame source. play() opens the stream;
// each of its requests runs sampleDataHandler, where the BlockWriter appends samples to the event
// and moves m_position on; release() undoes what play() set up. The position outlives the stream,
// so play() after stop() resumes there, while a sound that ends without looping starts again from
// 0.
FrameSource framesOf(const std::shared_ptr<rt::Sound>& sound) {
    if (!sound) return {};
    return [sound](float* target, std::size_t frames, std::size_t startFrame) {
        return sound->extract(target, frames, startFrame);
    };
}

} // namespace

VarispeedSound::VarispeedSound(const std::string& assetName, bool loop, double rate, double volume)
    : m_mp3(qzPhysicsUI::ClassManager::createClsObject<rt::Sound>(assetName)) {
    // Without a sound this is an empty function, which play() tests before it opens a stream.
    m_source = framesOf(m_mp3);
    m_settings = {rate, volume, loop};
    if (m_mp3)
        m_length = m_mp3->length() * rt::kFramesPerMs;
    else
        rt::debug("VarispeedSound: no sound \"" + assetName + "\"; the player stays silent");
}

VarispeedSound::VarispeedSound(FrameSource source, double lengthFrames, bool loop, double rate, double volume)
    : m_source(std::move(source)), m_settings{rate, volume, loop}, m_length(lengthFrames) {}

VarispeedSound::~VarispeedSound() { stop(); }

void VarispeedSound::play() {
    if (m_isPlaying || !m_source) return;
    m_sound = rt::Sound::generated();
    // The handler is attached before the stream starts, so that the first request already finds
    // it.
    m_sound->addEventListener(rt::SampleDataEvent::SAMPLE_DATA, this, &VarispeedSound::sampleDataHandler);
    m_channel = m_sound->play();
    m_isPlaying = true;
}

void VarispeedSound::stop() {
    if (m_isPlaying) release(true);
}

void VarispeedSound::release(bool silence) {
    if (m_sound)
        m_sound->removeEventListener(rt::SampleDataEvent::SAMPLE_DATA, this,
                                     &VarispeedSound::sampleDataHandler);
    // Without silence the channel is let go but not stopped, so that samples already supplied can
    // play out.
    if (silence && m_channel) m_channel->stop();
    m_channel.reset();
    m_sound.reset();
    m_isPlaying = false;
}

// The floor keeps the rate above 0, as the block writer divides by it: 0.05 becomes 0.1. Rates
// given to a constructor do not pass through here.
void VarispeedSound::setRate(double value) { m_settings.rate = value < MIN_RATE ? MIN_RATE : value; }

void VarispeedSound::setVolume(double value) { m_settings.volume = value < 0 ? 0 : value; }

void VarispeedSound::sampleDataHandler(rt::SampleDataEvent& event) {
    // A full block at rate 1.5 moves the position on by 3072 * 1.5 = 4608 source frames.
    const BlockOutcome outcome = m_writer.supply(m_source, m_position, m_settings, event.data());
    // The short last block of a sound that does not loop is still heard; the stream then ends.
    if (outcome.ended) release(false);
}

} // namespace qzPhysicsSimE10404::components
