// The sound manager on the null sound system (the fixture's one-second tone), and the module-file
// loader with one good and one bad file.
#include "tests/maths/support/MathsHarness.h"

#include "maths/AppLib/SoundManager.h"
#include "maths/AppLib/SwfLoader.h"
#include "runtime/core/FileRead.h"
#include "runtime/modules/Bundle.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/sound/SoundChannel.h"

#include <fstream>

namespace {

using AppLib::SoundManager;
using mathstest::MathsScene;

constexpr const char* FIXTURE = KESTROVA_SOURCE_DIR "/tests/maths/fixtures/frame";

// The times below rest on this tone lasting 1000 ms; a fixture of another length would shift the
// expected positions and ends.
constexpr const char* TONE = "lib_testTone";

class MathsSoundManager : public MathsScene {
protected:
    MathsSoundManager() : MathsScene(FIXTURE) {}
    // Asks the mixer and not the manager, so a channel that the manager has let go of but that is
    // still running would be counted.
    int playing() const { return static_cast<int>(sound->mixer().channelCount()); }
    SoundManager sounds;
};

// The tone is paused at 400 ms, and the 300 ms spent paused do not move it on, so it resumes near
// 400. The remaining 600 ms fit inside the next 700, and since the second argument of playMusic is
// false the music ends there. In the second half the stop discards the paused position, which
// leaves resumeMusic nothing to start from.
TEST_F(MathsSoundManager, ResumePlaysOnFromThePauseButNotAfterStop) {
    sounds.resumeMusic();
    EXPECT_FALSE(sounds.isPlayingMusic()) << "no pause: nothing to resume";
    sounds.playMusic(TONE, false);
    clock.advance(400);
    sounds.pauseMusic();
    EXPECT_FALSE(sounds.isPlayingMusic());
    clock.advance(300);
    sounds.resumeMusic();
    ASSERT_TRUE(sounds.isPlayingMusic());
    EXPECT_NEAR(sounds.musicChannel()->position(), 400, 25);
    clock.advance(700);
    EXPECT_FALSE(sounds.isPlayingMusic()) << "the rest played out";

    sounds.playMusic(TONE, false);
    clock.advance(200);
    sounds.pauseMusic();
    sounds.stopMusic();
    sounds.resumeMusic();
    EXPECT_FALSE(sounds.isPlayingMusic());
    clock.advance(50);
    EXPECT_EQ(playing(), 0);
}

// Without a second argument playMusic loops. After 1300 ms a 1000 ms tone has started again and
// stands near 300.
TEST_F(MathsSoundManager, ALoopReplaysFromTheStartAndDisablingStopsIt) {
    sounds.playMusic(TONE);
    clock.advance(1300);
    ASSERT_TRUE(sounds.isPlayingMusic());
    EXPECT_NEAR(sounds.musicChannel()->position(), 300, 40);
    sounds.setMusicVolume(50);
    // Volumes are given to the manager in percent and reach the channel as a fraction, so 50
    // becomes 0.5, also for music already playing.
    EXPECT_DOUBLE_EQ(sounds.musicChannel()->volume(), 0.5);

    sounds.setEnableMusic(false);
    EXPECT_FALSE(sounds.isPlayingMusic());
    // A play request made while music is disabled is dropped and not kept for later: after
    // enabling, resumeMusic still has nothing to play.
    sounds.playMusic(TONE);
    EXPECT_FALSE(sounds.isPlayingMusic()) << "disabled";
    sounds.setEnableMusic(true);
    sounds.resumeMusic();
    EXPECT_FALSE(sounds.isPlayingMusic()) << "enabling restarts nothing";
    clock.advance(100);
    EXPECT_EQ(playing(), 0);
}

// The same sound can play twice at once, on two channels. The volume is set after both have
// started, so 0.2 on the first shows that running effects follow the change.
TEST_F(MathsSoundManager, EffectsPlayOnceAndLeaveTheListWhenDone) {
    auto first = sounds.playEffect(TONE);
    auto second = sounds.playEffect(TONE);
    ASSERT_TRUE(first && second);
    sounds.setEffectVolume(20);
    EXPECT_DOUBLE_EQ(first->volume(), 0.2);
    clock.advance(1100);
    EXPECT_FALSE(first->playing());
    EXPECT_EQ(playing(), 0);

    auto third = sounds.playEffect(TONE);
    // Here the tone is stopped before its second is up, so it is silent because of the call and
    // not because it ran out.
    sounds.stopAllSounds();
    EXPECT_FALSE(third->playing());
    sounds.setEnableEffect(false);
    EXPECT_FALSE(sounds.playEffect(TONE));
    EXPECT_FALSE(sounds.playEffect("lib_noSuchSound")) << "a missing sound plays nothing";
}

class MathsSwfLoader : public MathsScene {
protected:
    MathsSwfLoader() : MathsScene(FIXTURE) {}
    // Reads at most 64 MiB (64 << 20 bytes). A failed read is recorded as a test failure and gives
    // empty bytes, so the test carries on to its own checks.
    rt::Bytes bundle(const std::string& name) const {
        auto bytes = rt::readFileCapped(std::string(TEST_BUNDLE_DIR) + "/" + name, 64u << 20);
        EXPECT_TRUE(bytes.ok());
        return bytes ? *bytes : rt::Bytes{};
    }
    // The stream extraction stops at white space, so a line end after the key in the file does not
    // get into the hex text.
    rt::ModuleLoaderSettings settings() const {
        std::ifstream in(TEST_PUBLIC_KEY_FILE);
        std::string hex;
        in >> hex;
        return {"", rt::keyFromHex(hex)};
    }
    // Runs the list; the events it sent, in order.
    std::vector<std::string> run(std::vector<rt::Bytes> list) {
        std::vector<std::string> events;
        // The loader is declared after events, so it is gone before the list that its listeners
        // write to.
        AppLib::SwfLoader loader(std::move(list), target, settings());
        loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { events.push_back("complete"); });
        loader.addEventListener(rt::TextEvent::IO_ERROR, [&](rt::Event&) { events.push_back("error"); });
        // The listeners are added after the constructor, so the events must come later, on turns
        // of the clock. Five turns without any time passing are enough for the two-file lists used
        // here; a longer list may need more.
        for (int i = 0; i < 5; ++i)
            clock.advance(0);
        // The count goes in last, so one comparison covers which events came, how often, and how
        // many files were loaded.
        events.push_back(std::to_string(loader.loadedCount()));
        return events;
    }
    // The target refers to this name space, so names must stay declared before it.
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target{names};
};

// A second COMPLETE would make the list longer than the two entries expected.
TEST_F(MathsSwfLoader, LoadsEveryFileInTurnAndCompletesOnce) {
    EXPECT_EQ(run({bundle("kestrovaTest.kmod"), bundle("kestrovaTest_ce.kmod")}),
              (std::vector<std::string>{"complete", "2"}));
    EXPECT_TRUE(names.has("kestrovaTest.Main"));
    EXPECT_TRUE(names.has("kestrovaTest_ce.Main"));
}

// The three-byte file comes first, so the count stays 0, and the good file behind it shows whether
// loading went on after the error.
TEST_F(MathsSwfLoader, AFailedLoadEndsTheListWithAnError) {
    EXPECT_EQ(run({rt::Bytes{1, 2, 3}, bundle("kestrovaTest.kmod")}),
              (std::vector<std::string>{"error", "0"}));
    EXPECT_FALSE(names.has("kestrovaTest.Main")) << "nothing after the failure is loaded";
}

} // namespace
