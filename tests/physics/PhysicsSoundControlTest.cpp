// The sound control over the null sound system on the virtual clock: restart, loop, resume offset,
// close and open, stop all, the current control, and the pause faults that left sound unstoppable.
#include "support/PhysicsTestSupport.h"

#include "physics/qzPhysicsUI/SoundControl.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

using qzPhysicsUI::SoundControl;

namespace {

class PhysicsSoundControl : public physicstest::ControlsScene {
protected:
    // A constant sound of the given length at the mix rate.
    static std::shared_ptr<rt::Sound> soundOf(double ms) {
        // At 44100 frames a second, 1000 ms becomes 44100 frames, and the buffer holds two samples
        // for each.
        auto frames = static_cast<std::size_t>(ms * 44.1);
        return std::make_shared<rt::Sound>(std::make_shared<const std::vector<float>>(frames * 2, 0.25f),
                                           false);
    }
    int playingChannels() const { return static_cast<int>(sound->mixer().channelCount()); }
};

TEST_F(PhysicsSoundControl, PlayRestartsOnOneChannelAndALoopRestartsUntilStop) {
    SoundControl tone(soundOf(1000), 1, true);
    tone.play();
    clock.advance(500);
    // The first channel is kept so that the second play() can be seen to stop it, not merely to
    // replace it in the control.
    auto first = tone.soundChannel();
    tone.play();
    EXPECT_FALSE(first->playing());
    EXPECT_NEAR(tone.soundChannel()->position(), 0, 10);
    // After 1500 ms a 1000 ms loop is 500 ms into its second round.
    clock.advance(1500);
    EXPECT_TRUE(tone.isPlaying());
    EXPECT_NEAR(tone.soundChannel()->position(), 500, 20);
    tone.stop();
    clock.advance(2000);
    EXPECT_FALSE(tone.isPlaying());
    EXPECT_EQ(playingChannels(), 0);
}

TEST_F(PhysicsSoundControl, ResumeStarts100MsPastThePauseAndNotPastTheEnd) {
    SoundControl tone(soundOf(3000));
    // Resuming before any play() has nothing to resume and opens no channel.
    tone.goon();
    EXPECT_FALSE(tone.soundChannel());
    tone.play();
    clock.advance(2000);
    tone.pause();
    EXPECT_NEAR(tone.currentPlayPosition(), 2000, 10);
    tone.goon();
    EXPECT_NEAR(tone.soundChannel()->position(), tone.currentPlayPosition() + 100, 1e-6);
    // Playing on from 2100 reaches 2950, and 100 more would be 3050, so the resume is held at the
    // sound's length of 3000.
    clock.advance(850);
    tone.pause();
    tone.goon();
    EXPECT_DOUBLE_EQ(tone.soundChannel()->position(), 3000);
}

TEST_F(PhysicsSoundControl, AfterAPauseStopOrPlayLeavesNoSoundOutOfReach) {
    SoundControl a(soundOf(3000));
    a.play();
    clock.advance(500);
    a.pause();
    a.stop();
    // Whatever a resume after stop() does, the last stop() must still reach the channel the
    // control holds.
    a.goon();
    a.stop();
    EXPECT_FALSE(a.soundChannel()->playing());

    SoundControl b(soundOf(3000));
    b.play();
    clock.advance(500);
    b.pause();
    b.play();
    // The play() has already replaced the paused sound, so this resume must not add a second
    // channel beside it.
    b.goon();
    clock.advance(10);
    EXPECT_EQ(playingChannels(), 1);
    b.stop();
    clock.advance(10);
    EXPECT_EQ(playingChannels(), 0);
}

TEST_F(PhysicsSoundControl, CloseSilencesALoopAcrossRestartsAndOpenRestoresTheLastVolume) {
    SoundControl tone(soundOf(200), 0.8, true);
    // With no channel open yet, close() leaves nothing behind: the later play() starts at the
    // volume of 0.8.
    tone.close();
    tone.play();
    EXPECT_DOUBLE_EQ(tone.soundChannel()->volume(), 0.8);
    tone.setVolume(0.5);
    EXPECT_DOUBLE_EQ(tone.soundChannel()->volume(), 0.5);
    tone.close();
    // In 450 ms the 200 ms loop starts again twice, and each new channel has to take over the
    // silence while playing on.
    clock.advance(450);
    EXPECT_DOUBLE_EQ(tone.soundChannel()->volume(), 0);
    EXPECT_TRUE(tone.soundChannel()->playing());
    tone.open();
    // The volume that comes back is the last one set, 0.5, not the 0.8 from the constructor.
    EXPECT_DOUBLE_EQ(tone.soundChannel()->volume(), 0.5);
}

TEST_F(PhysicsSoundControl, StopAllEndsALoopWithoutARestart) {
    SoundControl tone(soundOf(200), 1, true);
    tone.play();
    // This goes to the mixer, past the control. The loop does not take it as the sound's end, so
    // it starts no new round, and the control still reports itself as playing.
    sound->mixer().stopAll();
    clock.advance(1000);
    EXPECT_EQ(playingChannels(), 0);
    EXPECT_TRUE(tone.isPlaying());
}

TEST_F(PhysicsSoundControl, PlaySoundStopsTheCurrentAndStopSoundKeepsIt) {
    SoundControl a(soundOf(1000)), b(soundOf(1000));
    SoundControl::playSound(a);
    SoundControl::playSound(b);
    EXPECT_FALSE(a.soundChannel()->playing());
    EXPECT_EQ(SoundControl::currentSoundControl(), &b);
    SoundControl::stopSound();
    EXPECT_FALSE(b.soundChannel()->playing());
    // Stopping silences the current control but leaves it registered as the current one.
    EXPECT_EQ(SoundControl::currentSoundControl(), &b);
}

TEST_F(PhysicsSoundControl, ByNameFromTheLibraryOrSilentForAMissingName) {
    SoundControl tone("TestTone");
    tone.play();
    EXPECT_TRUE(tone.isPlaying());
    SoundControl missing("NoSuchSound");
    // With no sound behind it, the control accepts the same calls without opening a channel; the
    // missing name appears in the debug output.
    missing.play();
    missing.close();
    EXPECT_FALSE(missing.isPlaying());
    EXPECT_FALSE(missing.soundChannel());
    EXPECT_TRUE(debug.contains("NoSuchSound"));
}

} // namespace
