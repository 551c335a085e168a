// One sound of a module's asset library with play, stop, pause and resume, looping by restart on
// completion, and a volume that close() silences and open() restores. Sends no events.
#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/ListenerOwner.h"

#include <memory>
#include <string>

namespace rt {
class Sound;
class SoundChannel;
} // namespace rt

namespace qzPhysicsUI {

class SoundControl : public rt::ListenerOwner {
public:
    // The sound registered under className in the shared name space; without one the control
    // plays nothing.
    explicit SoundControl(const std::string& className, double vol = 1, bool isLoop = false);
    explicit SoundControl(std::shared_ptr<rt::Sound> sound, double vol = 1, bool isLoop = false);
    ~SoundControl() override;

    // Stops the current control, plays the given one and makes it current.
    static void playSound(SoundControl& soundControl);
    // Stops the current control; it stays current.
    static void stopSound();
    static SoundControl* currentSoundControl();

    // From the beginning on a new channel at the current volume; restarts a playing sound.
    void play();
    void stop();
    void pause();
    // Resumes 100 ms past the paused position, at most at the sound's end.
    void goon();
    // Both the current volume and the setting that open() restores; a playing channel follows.
    void setVolume(double value);
    void close();
    void open();
    // Stops watching the channel's end, so it neither clears isPlaying nor restarts the loop.
    void removeListener();

    bool loop{false};
    bool isPlaying() const { return m_isPlaying; }
    bool isPause() const { return m_isPause; }
    double currentPlayPosition() const { return m_currentPlayPosition; }
    double volume() const { return m_volume; }
    const std::shared_ptr<rt::SoundChannel>& soundChannel() const { return m_soundChannel; }

    static constexpr double RESUME_SKIP_MS = 100;

private:
    void startChannel(double startMs);
    void onSoundComplete(rt::Event& e);

    std::shared_ptr<rt::Sound> m_sound;
    std::shared_ptr<rt::SoundChannel> m_soundChannel;
    double m_volume{1};
    double m_volumeSetting{1};
    bool m_isPlaying{false};
    bool m_isPause{false};
    double m_currentPlayPosition{-1};
};

} // namespace qzPhysicsUI
