// The Doppler-of-sound document built from each edition's art on a stage, its siren mixed on the
// virtual clock: the states of the table (no vehicle, chosen, driving, after a drive-by), the drive
// at the slowest, middle and fastest speeds, another vehicle or Reset during a drive, a press
// released outside a vehicle button, close before any drive, and the recorded mix of a drive-by.
#include "physics/qzPhysicsSimE10404/model/DriveBy.h"
#include "physics/qzPhysicsSimE10404/model/Vehicles.h"
#include "physics/qzPhysicsSimE10404/view/Main.h"
#include "physics/qzPhysicsSimE10404/view/Registration.h"
#include "physics/qzPhysicsSimE10404/view/VehicleButton.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace qzPhysicsSimE10404;

namespace {

using namespace physicstest;

class DopplerSoundDocument : public ::testing::TestWithParam<bool> {
protected:
    DopplerSoundDocument() {
        // The raw pointer is taken before the sink is moved into the sound system, which owns it
        // from then on. The tests use it to record the mix, so it is valid only while that system
        // lives.
        auto null = std::make_unique<rt::NullSoundSink>();
        sink = null.get();
        sound = std::make_unique<rt::SoundSystem>(clock, std::move(null));
        soundScope = std::make_unique<rt::SoundSystemScope>(*sound);
        rt::installStandardFactories(names);
        registerClasses(names, GetParam());
        stage->addChild(host);
    }
    // The document and the host's children go first, while the stage, sound and names still exist.
    // Clearing the shared name space keeps the class manager from pointing at names that die with
    // this fixture.
    ~DopplerSoundDocument() override {
        doc.reset();
        host->removeChildren();
        qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr);
    }

    // Loading stands here and not in the constructor because ASSERT needs a void function; a
    // failure here also skips the test body.
    void SetUp() override {
        ASSERT_TRUE(names.loadFolder(fs::path(DOPPLER_SOUND_ASSETS_DIR) / (GetParam() ? "zh" : "en")));
        doc = names.create<Main>(packageOf(GetParam()) + ".Main");
        ASSERT_TRUE(doc);
        host->addChild(doc);
        doc->init();
    }

    // Looks among the document's direct children only. The result is null when the name is absent
    // or the object is of another type.
    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(doc->getChildByName(name));
    }
    std::shared_ptr<VehicleButton> button(const std::string& name) const { return part<VehicleButton>(name); }
    std::shared_ptr<qzPhysicsUI::HScrollBar> slider() const {
        return part<qzPhysicsUI::HScrollBar>("newslider");
    }
    // Takes any filter at all as greyed, without looking at what the filter does.
    static bool greyed(const rt::DisplayObject& o) { return !o.filters().empty(); }
    void click(const std::string& name) { clickCentre(input, *stage, *part(name)); }
    void centre(const std::string& name, double& x, double& y) const {
        const rt::Rectangle r = part(name)->getBounds(stage.get());
        x = r.x + r.width / 2;
        y = r.y + r.height / 2;
    }
    // The order matters: the drive button is greyed until a vehicle is chosen, and the speed is
    // read when the drive starts.
    void drive(const std::string& vehicle, double speed) {
        click(vehicle);
        slider()->setValue(speed);
        click("dialButton");
    }
    // There is no timer before the first drive, hence the null check.
    bool driving() const { return doc->timer() && doc->timer()->running(); }

    // The no-vehicle states: every button at frame 1 and active, the drive button shown and greyed.
    void expectNoVehicle(bool sliderGreyed) const {
        for (const char* name : {"ambulancebtn", "firebtn", "policebtn"}) {
            EXPECT_EQ(button(name)->currentFrame(), 1) << name;
            EXPECT_TRUE(button(name)->buttonMode()) << name;
        }
        EXPECT_FALSE(doc->vehicle());
        EXPECT_EQ(doc->carPanel()->numChildren(), 0);
        EXPECT_TRUE(part("dialButton")->visible());
        EXPECT_TRUE(greyed(*part("dialButton")));
        EXPECT_FALSE(part("resetButton")->visible());
        // The slider is the one part that differs between these states. It is greyed after init or
        // Reset, but stays usable after a drive-by that ran to its end.
        EXPECT_EQ(greyed(*slider()), sliderGreyed);
    }
    void expectWaiting(const std::string& symbol) const {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(doc->vehicle());
        // The waiting frame is also the clip's last, so a vehicle symbol with more or fewer frames
        // fails here.
        EXPECT_EQ(doc->vehicle()->totalFrames(), WAITING_FRAME) << symbol;
        EXPECT_EQ(doc->vehicle()->currentFrame(), WAITING_FRAME);
        EXPECT_FALSE(doc->vehicle()->isPlaying());
        EXPECT_EQ(doc->vehicle()->x(), 0);
        EXPECT_EQ(doc->vehicle()->y(), ROAD_Y);
        EXPECT_EQ(doc->vehicle()->parent(), doc->carPanel().get());
        EXPECT_TRUE(part("dialButton")->visible());
        EXPECT_FALSE(greyed(*part("dialButton")));
        EXPECT_FALSE(part("resetButton")->visible());
        EXPECT_FALSE(greyed(*slider()));
    }

    // The clock comes first because the scope, the sound system and the stage are all built on it.
    // Reverse destruction then removes it last.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NullSoundSink* sink{nullptr};
    std::unique_ptr<rt::SoundSystem> sound;
    std::unique_ptr<rt::SoundSystemScope> soundScope;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<Main> doc;
};

TEST_P(DopplerSoundDocument, StartsWithNoVehicleTheSliderAt5AndTheRoadMasked) {
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    expectNoVehicle(true);
    EXPECT_EQ(slider()->value(), 5);
    // The choice already reads 1 though no vehicle stands on the road, so vehicle() is what tells
    // whether one was chosen.
    EXPECT_EQ(doc->chosen(), 1);
    // The last child is drawn on top, so the vehicle passes in front of the other parts, and the
    // mask limits where it shows.
    EXPECT_EQ(doc->getChildAt(doc->numChildren() - 1), doc->carPanel());
    EXPECT_EQ(doc->carPanel()->mask(), part("panelmask"));
}

TEST_P(DopplerSoundDocument, ChoosingAVehicleWaitsItAtTheStartAndDrivesItsOwnSiren) {
    struct Case {
        const char* button;
        int number;
        const char* symbol;
    };
    for (const Case c : {Case{"ambulancebtn", 1, "AmbulanceCar"}, Case{"firebtn", 2, "FireEngine"},
                         Case{"policebtn", 3, "PoliceCar"}}) {
        click(c.button);
        EXPECT_EQ(doc->chosen(), c.number);
        EXPECT_EQ(button(c.button)->currentFrame(), 3) << c.button;
        EXPECT_FALSE(button(c.button)->buttonMode()) << c.button;
        expectWaiting(c.symbol);
        click("dialButton");
        ASSERT_TRUE(doc->player());
        EXPECT_TRUE(doc->player()->isPlaying()) << c.button;
        const auto siren =
            qzPhysicsUI::ClassManager::createClsObject<rt::Sound>(sirenSound(c.number, GetParam()));
        ASSERT_TRUE(siren) << c.button;
        // The sound's length is in milliseconds and the player's in sample frames. At 44100 a
        // second that is 44.1 per millisecond, so a one-second siren has 44100 frames.
        EXPECT_NEAR(doc->player()->length(), siren->length() * 44.1, 1e-6) << c.button;
        EXPECT_TRUE(doc->vehicle()->isPlaying());
        EXPECT_FALSE(part("dialButton")->visible());
        EXPECT_TRUE(part("resetButton")->visible());
        EXPECT_TRUE(greyed(*slider()));
        // Reset ends the drive and takes the choice back, so the next vehicle starts from the same
        // state.
        click("resetButton");
        expectNoVehicle(true);
        EXPECT_FALSE(doc->player()->isPlaying());
        EXPECT_FALSE(driving());
    }
}

TEST_P(DopplerSoundDocument, SpeedSetsTheTicksTheLengthAndTheRateOfADriveBy) {
    struct Case {
        double s, periodMs, seconds, firstRate, lastRate;
    };
    // The periods fit 300 / (s + 4) ms: 300 / 5 = 60 at speed 1 and 300 / 13 = 23.077 at speed 9.
    // A drive-by takes 351 ticks at any of these speeds, so the period alone sets its length: 351
    // * 60 ms = 21.06 s.
    for (const Case c : {Case{1, 60, 21.06, 1.0309, 0.9687}, Case{5, 33.333, 11.7, 1.1547, 0.8433},
                         Case{9, 23.077, 8.1, 1.2785, 0.7179}}) {
        drive("policebtn", c.s);
        ASSERT_TRUE(doc->timer());
        EXPECT_NEAR(doc->timer()->delay(), c.periodMs, 5e-4) << c.s;
        EXPECT_NEAR(doc->player()->rate(), c.firstRate, 5e-5) << c.s;
        // The starting volume is the same at all three speeds, unlike the rate.
        EXPECT_NEAR(doc->player()->volume(), 0.690, 5e-4) << c.s;
        const double period = doc->timer()->delay();
        // The extra half period puts the check midway between two ticks, where rounding of the
        // clock cannot add or lose one. Progress grows by 0.3 a tick, and the rounded sum falls
        // just short of 105, so the drive needs one tick more.
        clock.advance(350.5 * period); // tick 350: p = 104.99999999999936, still on the road
        EXPECT_TRUE(driving()) << c.s;
        EXPECT_NEAR(doc->vehicle()->x(), 9.66 * 105, 1e-6) << c.s;
        clock.advance(period); // tick 351 ends it
        EXPECT_FALSE(driving()) << c.s;
        EXPECT_NEAR(351 * period / 1000, c.seconds, 1e-9);
        expectNoVehicle(false);
        EXPECT_FALSE(doc->player()->isPlaying());
        // The player has stopped but still reports its last rate. It lies below 1, as the vehicle
        // was moving away.
        EXPECT_NEAR(doc->player()->rate(), c.lastRate, 5e-5) << c.s;
        EXPECT_NEAR(doc->progress(), 105.3, 1e-9);
    }
}

TEST_P(DopplerSoundDocument, AnotherVehicleDuringADriveStopsTheSoundAndWaitsAtTheStart) {
    drive("ambulancebtn", 5);
    // At speed 5 a tick lasts 33.3 ms, so about 60 ticks have passed and progress is near 18, well
    // before the end.
    clock.advance(2000);
    // The channel is held from before the click, so the test can see that this very sound stopped,
    // whatever the player does with its own reference.
    const auto channel = doc->player()->channel();
    ASSERT_TRUE(channel);
    click("firebtn");
    EXPECT_FALSE(doc->player()->isPlaying());
    EXPECT_FALSE(channel->playing());
    EXPECT_FALSE(driving());
    expectWaiting("FireEngine");
    EXPECT_EQ(button("ambulancebtn")->currentFrame(), 1);
    EXPECT_EQ(button("firebtn")->currentFrame(), 3);
    // The slider is read at the start only: a new speed waits for the next drive.
    slider()->setValue(9);
    EXPECT_EQ(doc->speed(), 5);
    click("dialButton");
    EXPECT_EQ(doc->speed(), 9);
}

TEST_P(DopplerSoundDocument, APressReleasedOutsideStaysOnFrame3UntilTheButtonsAreReset) {
    double x = 0, y = 0;
    // The centre is taken once and reused, as the pointer must return to the same spot later.
    centre("policebtn", x, y);
    input.move(x, y);
    EXPECT_EQ(button("policebtn")->currentFrame(), 2);
    input.press(x, y);
    // With x unchanged, moving to y = 300 takes the pointer off the button while it is still
    // pressed.
    input.move(x, 300);
    input.release(x, 300);
    EXPECT_EQ(button("policebtn")->currentFrame(), 3);
    input.move(x, y); // deaf to over and out now
    input.move(x, 300);
    EXPECT_EQ(button("policebtn")->currentFrame(), 3);
    // A release outside is no click: the choice keeps its starting value and no vehicle appears.
    EXPECT_EQ(doc->chosen(), 1);
    EXPECT_FALSE(doc->vehicle());
    click("ambulancebtn"); // another choice resets it
    EXPECT_EQ(button("policebtn")->currentFrame(), 1);
    input.move(x, y);
    EXPECT_EQ(button("policebtn")->currentFrame(), 2);
}

TEST_P(DopplerSoundDocument, CloseBeforeAnyDriveReturnsToTheShelf) {
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
    // The player and the timer are made by the first drive, so closing has to work while both are
    // still null.
    EXPECT_FALSE(doc->player());
    EXPECT_FALSE(doc->timer());
}

TEST_P(DopplerSoundDocument, InitEndsADriveAndKeepsTheLastChoice) {
    drive("firebtn", 7);
    clock.advance(1000);
    // Called in mid-drive. The slider goes from 7 back to 5 and the vehicle is removed, but the
    // choice stays at 2.
    doc->init();
    expectNoVehicle(true);
    EXPECT_FALSE(doc->player()->isPlaying());
    EXPECT_EQ(slider()->value(), 5);
    EXPECT_EQ(doc->chosen(), 2);
}

// The mix of a drive-by at speed 9: the two-tone siren's zero crossings a second (its pitch) fall
// from the approach to the departure, and its loudness is greatest where the vehicle passes p = 50.
TEST_P(DopplerSoundDocument, TheRecordedMixFallsInPitchAndPeaksInLoudnessAtTheListener) {
    // Recording starts before the drive and runs one tick past its end, so the mix holds the whole
    // drive-by and its times can be counted from the first frame.
    sink->setRecording(true);
    drive("ambulancebtn", 9);
    const double period = doc->timer()->delay();
    clock.advance(352 * period);
    sink->setRecording(false);
    const auto& mix = sink->recorded();
    // The mix holds two samples per frame, one for each channel.
    const std::size_t frames = mix.size() / 2;
    // 352 ticks of 23.077 ms are about 8.12 s, a little over the 8 s required.
    ASSERT_GT(frames, 8 * 44100u);
    // Compares the signs of neighbouring frames in the first channel only. A higher playing rate
    // squeezes more sign changes into the same number of frames, so the count follows the pitch.
    auto crossings = [&](std::size_t from, std::size_t count) {
        int n = 0;
        for (std::size_t i = from + 1; i < from + count; ++i)
            n += (mix[2 * i - 2] < 0) != (mix[2 * i] < 0);
        return n;
    };
    // Root mean square of the first channel over count frames, a measure of loudness that does not
    // depend on the sign of the samples.
    auto rms = [&](std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i)
            sum += mix[2 * i] * mix[2 * i];
        return std::sqrt(sum / static_cast<double>(count));
    };
    // Whole cycles of the call (one second) at the start and before the end.
    const int approach = crossings(2205, 44100);
    // This window begins two seconds before the end and stops one second before it, clear of the
    // silence after the last tick.
    const int departure = crossings(frames - 2 * 44100, 44100);
    // The rate falls from 1.2785 to 0.7179 over the drive, a ratio of about 1.78, which leaves
    // room above the 1.5 asked for.
    EXPECT_GT(approach, 1.5 * departure) << approach << " " << departure;
    // Loudest 100-ms window: where p = 50 is passed, on tick 167.
    const std::size_t window = 4410;
    std::size_t loudest = 0;
    double best = 0;
    // Windows overlap by half, so a peak on the border of one lies inside the next. The middle of
    // the loudest window is kept as its time.
    for (std::size_t from = 0; from + window <= frames; from += window / 2)
        if (const double level = rms(from, window); level > best) {
            best = level;
            loudest = from + window / 2;
        }
    // Tick 166 reaches 49.8 and tick 167 reaches 50.1, so the listener is passed on the latter, at
    // about 3854 ms. The 250 ms allowed covers the window's width and the siren's own rise and
    // fall.
    const double passMs = 167 * period;
    EXPECT_NEAR(static_cast<double>(loudest) / 44.1, passMs, 250);
    // The reference window starts 50 ms in, when the vehicle has barely left the start, so the
    // comparison is between far and near.
    EXPECT_GT(best, 4 * rms(2205, window));
}

INSTANTIATE_TEST_SUITE_P(Editions, DopplerSoundDocument, ::testing::Values(false, true),
                         [](const auto& edition) { return edition.param ? "Chinese" : "English"; });

} // namespace
