// One music channel with looping, pause and resume, and a list of effect channels; each sound is
// built from its asset name, unchanged, in this bundle's name space. G.sound builds one on demand.
#pragma once

#include "runtime/core/ListenerOwner.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class Event;
class SoundChannel;
} // namespace rt

namespace AppLib {

class SoundManager : public rt::ListenerOwner {
public:
    // Plays the music from the start, once; a looping one replays from the start when it ends.
    void playMusic(const std::string& name, bool loop = true);
    // Keeps the position and stops; resumeMusic plays on from there.
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    // A sound played once, or null while effects are disabled.
    std::shared_ptr<rt::SoundChannel> playEffect(const std::string& name);
    void stopAllEffects();
    void stopAllSounds();

    bool isPlayingMusic() const { return m_musicChannel != nullptr; }
    const std::shared_ptr<rt::SoundChannel>& musicChannel() const { return m_musicChannel; }
    bool enableMusic() const { return m_enableMusic; }
    void setEnableMusic(bool on);
    bool enableEffect() const { return m_enableEffect; }
    void setEnableEffect(bool on);
    unsigned musicVolume() const { return m_musicVolume; }
    void setMusicVolume(unsigned percent);
    unsigned effectVolume() const { return m_effectVolume; }
    void setEffectVolume(unsigned percent);

private:
    void startMusic(double fromMs);
    void dropMusic();
    void onMusicComplete(rt::Event& event);

    bool m_enableMusic{true};
    bool m_enableEffect{true};
    unsigned m_musicVolume{100};
    unsigned m_effectVolume{100};
    std::shared_ptr<rt::SoundChannel> m_musicChannel;
    std::unique_ptr<rt::ListenerOwner> m_musicListener; // replaced to drop the completion listener
    std::string m_lastMusic;
    bool m_lastLoop{false};
    double m_lastPos{-1};
    std::vector<std::shared_ptr<rt::SoundChannel>> m_effectChannelList;
};

} // namespace AppLib
