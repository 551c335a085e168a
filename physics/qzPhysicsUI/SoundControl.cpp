// The sound control; see SoundControl.h.
#include "physics/qzPhysicsUI/SoundControl.h"

#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/core/Debug.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

#include <algorithm>

namespace qzPhysicsUI {

namespace {
// The control that playSound started last, within this module's copy of the library.
SoundControl* g_current = nullptr;
} // namespace

// Plays one sound on a channel and follows it with a playing and a paused flag. play() and goon()
// both start through startChannel, which stores the new channel and listens for its end;
// onSoundComplete then clears the playing flag and, when looping, plays again. The static calls
// share one current control, held by a plain pointer that the destructor clears.
SoundControl::SoundControl(const std::string& className, double vol, bool isLoop)
    : SoundControl(ClassManager::createClsObject<rt::Sound>(className), vol, isLoop) {
    if (!m_sound) rt::debug("SoundControl: no sound \"" + className + "\"; the control stays silent");
}

SoundControl::SoundControl(std::shared_ptr<rt::Sound> sound, double vol, bool isLoop)
    : loop(isLoop), m_sound(std::move(sound)), m_volume(vol), m_volumeSetting(vol) {}

SoundControl::~SoundControl() {
    if (g_current == this) g_current = nullptr;
}

void SoundControl::playSound(SoundControl& soundControl) {
    // The current control stops before the new one starts; passing the current one itself restarts
    // it.
    if (g_current) g_current->stop();
    soundControl.play();
    g_current = &soundControl;
}

void SoundControl::stopSound() {
    if (g_current) g_current->stop();
}

SoundControl* SoundControl::currentSoundControl() { return g_current; }

void SoundControl::play() {
    if (!m_sound) return;
    // The old channel must stop before startChannel replaces the pointer, or it would sound on out
    // of this control's reach.
    if (m_isPlaying && m_soundChannel) m_soundChannel->stop();
    m_isPlaying = true;
    // A pause before this play is over: a later goon() must not start a second channel.
    m_isPause = false;
    startChannel(0);
}

void SoundControl::stop() {
    if (!m_soundChannel || !m_isPlaying) return;
    m_isPlaying = false;
    m_soundChannel->stop();
}

void SoundControl::pause() {
    if (!m_soundChannel || !m_isPlaying) return;
    m_currentPlayPosition = m_soundChannel->position();
    // The playing flag stays set during a pause, so isPlaying() and isPause() are then both true.
    m_isPause = true;
    m_soundChannel->stop();
}

void SoundControl::goon() {
    if (!m_isPause || !m_sound) return;
    // Playing again, so that stop() can end what this starts.
    m_isPlaying = true;
    m_isPause = false;
    // A pause at 300 ms resumes at 400; one at 950 ms in a 1000 ms sound starts at 1000, the end.
    startChannel(std::min(m_currentPlayPosition + RESUME_SKIP_MS, m_sound->length()));
}

void SoundControl::setVolume(double value) {
    m_volume = value;
    m_volumeSetting = value;
    if (m_soundChannel) m_soundChannel->setVolume(value);
}

void SoundControl::close() {
    if (!m_soundChannel) return;
    // The setting is left alone: after setVolume(0.6), close() gives 0 and open() brings back 0.6.
    // A play() in between starts silent, because new channels take m_volume.
    m_volume = 0;
    m_soundChannel->setVolume(0);
}

void SoundControl::open() {
    if (!m_soundChannel) return;
    m_volume = m_volumeSetting;
    m_soundChannel->setVolume(m_volume);
}

void SoundControl::removeListener() {
    if (m_soundChannel)
        m_soundChannel->removeEventListener(rt::SoundChannel::SOUND_COMPLETE, this,
                                            &SoundControl::onSoundComplete);
}

void SoundControl::startChannel(double startMs) {
    auto channel = m_sound->play(startMs, 0, rt::SoundTransform{m_volume, 0});
    if (!channel) return;
    m_soundChannel = channel;
    m_soundChannel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, this, &SoundControl::onSoundComplete);
}

void SoundControl::onSoundComplete(rt::Event&) {
    // Cleared first, so that the looping play() does not stop the channel that has just finished.
    m_isPlaying = false;
    if (loop) play();
}

} // namespace qzPhysicsUI
