/*
 * Plays one piece of music and a set of overlapping effects, each sound looked up by name through
 * ModuleLink. Music starts in startMusic, which pairs a channel with its completion listener, and
 * ends in dropMusic, which lets go of both. The name, loop flag and position outlive the channel,
 * so that a pause can be resumed; the position is below 0 when no pause is held. Effect channels
 * stay in a list until they complete or are stopped.
 */
#include "maths/AppLib/SoundManager.h"

#include "maths/AppLib/ModuleLink.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Debug.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

#include <algorithm>

namespace AppLib {

namespace {

// Gives null before ModuleLink is attached as well as when no sound comes back; callers then play
// nothing.
std::shared_ptr<rt::Sound> soundNamed(const std::string& name) {
    rt::NameSpace* names = ModuleLink::names();
    auto sound = names ? names->create<rt::Sound>(name) : nullptr;
    if (!sound) rt::debug("SoundManager: no sound named " + rt::quoted(name));
    return sound;
}

} // namespace

void SoundManager::playMusic(const std::string& name, bool loop) {
    // The name is not remembered while music is disabled, so enabling it later starts nothing.
    if (!m_enableMusic) return;
    if (m_musicChannel) m_musicChannel->stop();
    dropMusic();
    // When a loop restarts, name refers to m_lastMusic itself, so nothing before this line may
    // clear that string.
    m_lastMusic = name;
    m_lastLoop = loop;
    m_lastPos = -1;
    startMusic(0);
}

// Expects the old channel to be dropped already; on failure m_musicChannel then stays null.
void SoundManager::startMusic(double fromMs) {
    auto sound = soundNamed(m_lastMusic);
    if (!sound) return;
    m_musicChannel = sound->play(fromMs, 0, rt::SoundTransform{m_musicVolume / 100.0});
    if (!m_musicChannel) return;
    // The music listener has its own owner because the effects listen under this object: resetting
    // it leaves them attached.
    m_musicListener = std::make_unique<rt::ListenerOwner>();
    m_musicChannel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, *m_musicListener,
                                     [this](rt::Event& e) { onMusicComplete(e); });
}

void SoundManager::dropMusic() {
    m_musicListener.reset();
    m_musicChannel = nullptr;
}

void SoundManager::onMusicComplete(rt::Event&) {
    if (m_lastLoop) {
        // Replays from 0 even if this run was resumed from a later position.
        playMusic(m_lastMusic, true);
        return;
    }
    dropMusic();
    m_lastPos = -1;
}

void SoundManager::pauseMusic() {
    if (!m_enableMusic || !m_musicChannel) return;
    m_lastPos = m_musicChannel->position();
    m_musicChannel->stop();
    dropMusic();
}

void SoundManager::resumeMusic() {
    if (!m_enableMusic || m_musicChannel || m_lastMusic.empty() || m_lastPos < 0) return;
    const double from = m_lastPos;
    // Used up before the start, so a resume that fails is not tried again from the same position.
    m_lastPos = -1;
    startMusic(from);
}

void SoundManager::stopMusic() {
    if (!m_enableMusic) return;
    if (m_musicChannel) m_musicChannel->stop();
    dropMusic();
    m_lastMusic.clear();
    m_lastPos = -1;
    m_lastLoop = false;
}

std::shared_ptr<rt::SoundChannel> SoundManager::playEffect(const std::string& name) {
    if (!m_enableEffect) return nullptr;
    auto sound = soundNamed(name);
    auto channel = sound ? sound->play(0, 0, rt::SoundTransform{m_effectVolume / 100.0}) : nullptr;
    if (!channel) return nullptr;
    // Held weakly, as a strong pointer in the channel's own listener would keep the channel alive.
    std::weak_ptr<rt::SoundChannel> weak = channel;
    channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, *this, [this, weak](rt::Event&) {
        auto done = weak.lock();
        std::erase(m_effectChannelList, done);
    });
    m_effectChannelList.push_back(channel);
    return channel;
}

void SoundManager::stopAllEffects() {
    for (const auto& channel : m_effectChannelList) {
        channel->stop();
        // A caller of playEffect may still hold the channel, so emptying the list alone would
        // leave the listener attached.
        channel->removeListenersOf(*this);
    }
    m_effectChannelList.clear();
}

void SoundManager::stopAllSounds() {
    stopMusic();
    stopAllEffects();
}

void SoundManager::setEnableMusic(bool on) {
    // Must come before the flag changes, since stopMusic does nothing once music is disabled.
    if (!on) stopMusic();
    m_enableMusic = on;
}

void SoundManager::setEnableEffect(bool on) {
    if (!on) stopAllEffects();
    m_enableEffect = on;
}

void SoundManager::setMusicVolume(unsigned percent) {
    m_musicVolume = percent;
    if (m_musicChannel) m_musicChannel->setVolume(percent / 100.0);
}

void SoundManager::setEffectVolume(unsigned percent) {
    m_effectVolume = percent;
    for (const auto& channel : m_effectChannelList)
        channel->setVolume(percent / 100.0);
}

} // namespace AppLib
