// The sound step player of a game view. Before a sound starts, currentSoundId names what it is for;
// each sound plays once on a channel of its own, and when any of them ends the view's step function
// gets the value currentSoundId has at that moment, whichever sound it was. The alarm loops on a
// channel of its own. clear() stops every channel the player started; a cleared player reports no
// later end.
#pragma once

#include "games/qzGameKit/GameAssets.h"
#include "games/qzGameKit/GameDelays.h"

#include "runtime/core/ListenerOwner.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class SoundChannel;
} // namespace rt

namespace qzGameKit {

class SoundSteps : public rt::ListenerOwner {
public:
    using StepEnd = std::function<void(const std::string& currentSoundId)>;
    static constexpr const char* ALARM = "timesUpmp3";
    static constexpr int ALARM_LOOPS = 999;

    // gamePanel: the panel whose input a starting sound switches off.
    SoundSteps(GameAssets assets, std::shared_ptr<rt::DisplayObjectContainer> gamePanel, StepEnd onEnd);
    ~SoundSteps() override;
    SoundSteps(const SoundSteps&) = delete;
    SoundSteps& operator=(const SoundSteps&) = delete;

    // Sets currentSoundId to step, switches input off and plays classPrefix + name once. A sound the
    // library lacks, or one that cannot play, ends on a later turn of the clock, so play goes on.
    void play(const std::string& step, const std::string& name);
    void playAlarm();
    void stopAlarm();
    // Stops every voice and effect the player started (not the alarm); none of them reports its end.
    void stopVoices();
    // Stops everything, alarm included, and reports nothing from now on.
    void clear();

    std::string currentSoundId;
    bool cleared() const { return m_cleared; }
    bool alarmPlaying() const;

private:
    void ended(const std::shared_ptr<rt::SoundChannel>& channel);
    void report();

    GameAssets m_assets;
    std::weak_ptr<rt::DisplayObjectContainer> m_panel;
    StepEnd m_onEnd;
    std::vector<std::shared_ptr<rt::SoundChannel>> m_voices;
    GameDelays m_silentEnds;
    std::shared_ptr<rt::SoundChannel> m_alarm;
    bool m_cleared{false};
};

} // namespace qzGameKit
