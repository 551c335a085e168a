// The sound step player; see SoundSteps.h.
#include "games/qzGameKit/SoundSteps.h"

#include "games/qzGameKit/GameInput.h"

#include "runtime/core/Debug.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

#include <algorithm>

namespace qzGameKit {

// play() sets the step, switches input off and starts a channel; the channel's end, or a delay
// when nothing plays, leads to report() and the view's step function. Nothing here switches input
// on again, so that is left to the view. Voices share one currentSoundId: if "b" starts while "a"
// still sounds, the end of "a" reports "b". Clearing is final.
SoundSteps::SoundSteps(GameAssets assets, std::shared_ptr<rt::DisplayObjectContainer> gamePanel,
                       StepEnd onEnd)
    : m_assets(std::move(assets)), m_panel(std::move(gamePanel)), m_onEnd(std::move(onEnd)) {}

SoundSteps::~SoundSteps() { clear(); }

void SoundSteps::play(const std::string& step, const std::string& name) {
    if (m_cleared) return;
    currentSoundId = step;
    if (auto panel = m_panel.lock()) switchInput(*panel, false);
    auto sound = m_assets.sound(name);
    auto channel = sound ? sound->play() : nullptr;
    if (!channel) {
        if (sound) rt::debug("game: sound " + rt::quoted(m_assets.nameOf(name)) + " does not play");
        // Reported on a later turn, so a step function that plays one missing sound after another
        // does not recurse.
        m_silentEnds.after(0, [this] { report(); });
        return;
    }
    m_voices.push_back(channel);
    // A strong pointer in the channel's own listener could form a cycle that keeps the channel
    // alive.
    std::weak_ptr<rt::SoundChannel> weak = channel;
    channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, *this, [this, weak](rt::Event&) {
        if (auto done = weak.lock()) ended(done);
    });
}

void SoundSteps::ended(const std::shared_ptr<rt::SoundChannel>& channel) {
    // Dropped before the report, as the step function may itself call play() or stopVoices().
    std::erase(m_voices, channel);
    report();
}

void SoundSteps::report() {
    if (m_cleared || !m_onEnd) return;
    // The step may start the next sound, which changes currentSoundId; it gets the value of now.
    const std::string step = currentSoundId;
    m_onEnd(step);
}

void SoundSteps::playAlarm() {
    if (m_cleared) return;
    stopAlarm();
    if (auto sound = m_assets.sound(ALARM)) m_alarm = sound->play(0, ALARM_LOOPS);
}

void SoundSteps::stopAlarm() {
    if (m_alarm) m_alarm->stop();
    m_alarm.reset();
}

bool SoundSteps::alarmPlaying() const { return m_alarm && m_alarm->playing(); }

void SoundSteps::stopVoices() {
    for (const auto& channel : m_voices) {
        // Listeners go before stop(), so an end it might signal does not reach report().
        channel->removeListenersOf(*this);
        channel->stop();
    }
    m_voices.clear();
    m_silentEnds.cancelAll();
}

void SoundSteps::clear() {
    stopVoices();
    stopAlarm();
    m_cleared = true;
}

} // namespace qzGameKit
