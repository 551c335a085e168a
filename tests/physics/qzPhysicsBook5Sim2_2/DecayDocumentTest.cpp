// The decay's document built from its art in both editions, on the virtual clock, with a stubbed
// uniform source: the sequences of the three kinds, their cancelling, the balls' tweens, the stage
// rate, and two documents side by side.
#include "physics/qzPhysicsBook5Sim2_2/model/Decay.h"
#include "physics/qzPhysicsBook5Sim2_2/view/Ball.h"
#include "physics/qzPhysicsBook5Sim2_2/view/Main.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/ContentContract.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace qzPhysicsBook5Sim2_2;

namespace {

using namespace physicstest;

// Advancing by this much moves the document on by one frame, which lets the tests look at single
// frames of the clips.
constexpr double TICK_MS = 1000.0 / 30; // the shelf's frame rate

// Numbers for the balls' hops: zeros, or the k-th hop's direction k/43 of a turn at the least
// distance, so that no ball hops to the point it stands on.
struct StubSource {
    // Tests switch this on in the middle of a run; it takes effect at the next draw.
    bool zeros{false};
    long draws{0};
    double operator()() {
        // The draws come in pairs, direction first and distance second: 0, 0, 1/43, 0, 2/43, 0 and
        // so on. With 42 balls taking turns, 43 directions give a ball a different one on its next
        // turn.
        const long k = draws++;
        if (zeros || k % 2) return 0;
        return static_cast<double>((k / 2) % 43) / 43;
    }
};

const char* folderOf(Edition edition) { return edition == Edition::Chinese ? "zh" : "en"; }

// Each test runs once per edition. Loading is left to start() instead of the constructor, so a
// test can first put its own library in place or handle the document step by step.
class DecayDocument : public ::testing::TestWithParam<Edition> {
protected:
    DecayDocument() {
        rt::installStandardFactories(names);
        // The class manager holds a plain pointer to this member, shared by the whole process, so
        // the destructor takes it back before `names` is gone.
        qzPhysicsUI::ClassManager::setSharedNameSpace(&names);
        stage->setFrameRate(30);
        stage->addChild(host);
    }
    ~DecayDocument() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // Registers an edition's classes and loads its art; extra libraries load first, so their
    // names win.
    void loadEdition(Edition edition) {
        // The document is given a call back into the fixture's own stub, not a copy of it, so
        // setting `zeros` later also reaches documents that already exist.
        names.registerClass(className(edition, "Main"), [this, edition] {
            return std::make_shared<Main>(edition, [this] { return stub(); });
        });
        names.registerClass<Ball>(className(edition, "Ball"));
        // A failed ASSERT leaves just this function, so start() goes on and its own check of the
        // created document stops it instead.
        ASSERT_TRUE(names.loadFolder(fs::path(DECAY_ASSETS_DIR) / folderOf(edition)));
    }
    std::shared_ptr<Main> make(Edition edition) { return names.create<Main>(className(edition, "Main")); }
    // What the host does on each show: add the document, then init().
    void show(const std::shared_ptr<Main>& d) {
        host->addChild(d);
        d->init();
    }
    // The order matters: the classes and art must be in the name space before the document can be
    // created by name, and the document must exist before it is shown.
    void start() {
        loadEdition(GetParam());
        doc = make(GetParam());
        ASSERT_TRUE(doc);
        show(doc);
    }

    template <class T = rt::DisplayObject>
    std::shared_ptr<T> part(const std::string& name, Main* of = nullptr) const {
        // Without an explicit document the lookup goes to the fixture's `doc`; tests with several
        // documents pass the one they mean.
        auto* d = of ? of : doc.get();
        // A part that is missing or of another type gives an empty pointer.
        return std::dynamic_pointer_cast<T>(d->getChildByName(name));
    }
    std::shared_ptr<Ball> ball(int i, Main* of = nullptr) const {
        return part<Ball>("ball" + std::to_string(i), of);
    }
    std::shared_ptr<rt::MovieClip> clip(unsigned kind) const {
        return part<rt::MovieClip>("ani" + std::to_string(kind));
    }
    bool shown(const std::string& name) const { return part(name) && part(name)->visible(); }
    bool buttonLive() const {
        auto b = part<rt::InteractiveObject>("decayButton");
        // Both conditions matter: the button has to take the mouse and must carry no filter.
        return b && b->mouseEnabled() && b->filters().empty();
    }
    // Balls that are not labelled as protons make up the rest of BALL_TOTAL, so this one count
    // fixes both numbers.
    int protons() const {
        int count = 0;
        for (int i = 1; i <= BALL_TOTAL; ++i)
            count += ball(i)->currentFrameLabel() == "proton";
        return count;
    }

    void click(const std::shared_ptr<rt::DisplayObject>& o) {
        ASSERT_TRUE(o);
        physicstest::clickCentre(input, *stage, *o);
    }
    void press() { click(part("decayButton")); }
    // Opens the list and clicks the row at that position.
    void choose(int position) {
        // The list is found by its place, as the second child of the display's parent, and has to
        // be visible after the click. Rows count from 0 while kinds count from 1, so kind k is row
        // k - 1.
        auto display = findDescendant(doc, "typeDisplay");
        ASSERT_TRUE(display && display->parent());
        click(display);
        auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(display->parent()->getChildAt(1));
        ASSERT_TRUE(list && list->visible());
        click(list->getChildAt(position));
    }
    // Moves on one frame tick at a time until the clip hides; gives the last frame seen while shown.
    int playUntilHidden(unsigned kind, const std::function<void(int frame)>& eachTick = {}) {
        int seen = 0;
        // The limit of 400 ticks ends the loop if the clip does not hide; the callers' checks then
        // fail instead of the test hanging.
        for (int i = 0; i < 400 && clip(kind)->visible(); ++i) {
            // The frame is noted before the tick. If the tick hides the clip, the result is the
            // frame before, and the callback is left out for that tick.
            seen = clip(kind)->currentFrame();
            clock.advance(TICK_MS);
            if (eachTick && clip(kind)->visible()) eachTick(clip(kind)->currentFrame());
        }
        return seen;
    }

    // The unstable state at the start of each kind.
    void expectUnstable(unsigned kind) {
        EXPECT_EQ(doc->type(), kind);
        EXPECT_EQ(doc->jiggle().speed, UNSTABLE_SPEED);
        EXPECT_EQ(doc->jiggle().amplitude, UNSTABLE_AMPLITUDE);
        EXPECT_TRUE(shown("stateLabel"));
        EXPECT_FALSE(shown("textInfo"));
        EXPECT_FALSE(shown("formulaInfo"));
        // The two info clips must already stand on the kind's frame while hidden, so that showing
        // them later needs no further choice.
        EXPECT_EQ(part<rt::MovieClip>("textInfo")->currentFrame(), static_cast<int>(kind));
        EXPECT_EQ(part<rt::MovieClip>("formulaInfo")->currentFrame(), static_cast<int>(kind));
        // All three clips are checked, not just this kind's, so one left over from an earlier kind
        // is found too.
        for (unsigned k = 1; k <= 3; ++k) {
            EXPECT_FALSE(clip(k)->visible()) << "ani" << k;
            EXPECT_EQ(clip(k)->currentFrame(), 1) << "ani" << k;
        }
        EXPECT_TRUE(buttonLive());
        EXPECT_FALSE(doc->timersPending());
        // Beta's settling turns one ball into a proton, so 18 also shows that the ball was turned
        // back.
        EXPECT_EQ(protons(), 18);
        for (int i = 1; i <= BALL_TOTAL; ++i) {
            EXPECT_TRUE(ball(i)->isMoving()) << i;
            EXPECT_EQ(ball(i)->currentFrame(), 1) << i;
        }
    }
    // The decay button stays off once settled: another press needs a reset or a new choice first.
    void expectSettled() {
        EXPECT_EQ(doc->jiggle().speed, NORMAL_SPEED);
        EXPECT_EQ(doc->jiggle().amplitude, SETTLED_AMPLITUDE);
        EXPECT_FALSE(shown("stateLabel"));
        EXPECT_FALSE(buttonLive());
    }

    // The order of these members is part of the setup. The clock comes first because its scope,
    // the tween engine and the stage are built on it, and destruction in reverse order lets it
    // outlive them.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    std::shared_ptr<rt::TweenEngine> engine = rt::TweenEngine::create(clock);
    rt::TweenEngineScope engineScope{*engine};
    StubSource stub;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    // Declared last, so it is the first member released, while the stage, name space and stub it
    // was built with still exist.
    std::shared_ptr<Main> doc;
};

TEST_P(DecayDocument, StartsOnAlphaUnstableWithEveryBallJiggling) {
    start();
    expectUnstable(ALPHA);
    auto shownText = std::dynamic_pointer_cast<rt::TextField>(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(findDescendant(doc, "typeDisplay"))
            ->getChildByName("txt"));
    ASSERT_TRUE(shownText);
    EXPECT_EQ(shownText->text(), GetParam() == Edition::Chinese ? "a 衰變" : "Alpha decay");
    const rt::Point before{ball(7)->x(), ball(7)->y()};
    // Half a second is enough for the ball to leave its sampled point, and it must still lie
    // within the greatest reach around its fixed point.
    clock.advance(500);
    EXPECT_NE((rt::Point{ball(7)->x(), ball(7)->y()}), before);
    EXPECT_LE(rt::Point::distance({ball(7)->x(), ball(7)->y()}, ball(7)->fix()),
              reachFor(UNSTABLE_AMPLITUDE).greatest + 1e-9);
}

TEST_P(DecayDocument, ZeroUniformsAimEachBallRightOfItsFixedPointAndTheHopTakesDistanceOverSpeed) {
    start();
    // The hops from start() were drawn before this switch, so the reset is needed to draw all of
    // them again from zeros.
    stub.zeros = true;
    click(part("resetButton"));
    for (int i = 1; i <= BALL_TOTAL; ++i) {
        SCOPED_TRACE(i);
        const auto& b = *ball(i);
        // A direction of 0 points right along x, and a distance draw of 0 gives the least reach,
        // 2.55 times the amplitude. With an amplitude of 1.5 that is 3.825.
        EXPECT_DOUBLE_EQ(b.randomPosition().x, b.fix().x + 2.55 * UNSTABLE_AMPLITUDE);
        EXPECT_NEAR(b.randomPosition().y, b.fix().y, 1e-9);
        ASSERT_TRUE(b.hop());
        EXPECT_NEAR(b.hop()->endMs() - b.hop()->startMs(), 127.5, 1e-9); // 3.825 points at 30
    }
}

TEST_P(DecayDocument, AlphaAndBetaSlowAtThePressShowTheEquationAt2000AndSettleOnTheLastFrame) {
    start();
    // Both kinds run on the same document, so beta starts from alpha's settled state, and the
    // choice has to undo all of it.
    for (unsigned kind : {ALPHA, BETA}) {
        SCOPED_TRACE(kind);
        choose(static_cast<int>(kind) - 1);
        expectUnstable(kind);
        // The press should find the balls partway through a hop, so that the distance left differs
        // from the whole one.
        clock.advance(300);
        // Holding the old tweens alive keeps their addresses from being used again, which makes
        // the comparison of pointers below reliable.
        std::vector<std::shared_ptr<rt::Tween>> hops;
        for (int i = 1; i <= BALL_TOTAL; ++i)
            hops.push_back(ball(i)->hop());
        press();
        EXPECT_FALSE(buttonLive());
        EXPECT_EQ(doc->jiggle().speed, SLOW_SPEED);
        EXPECT_EQ(doc->jiggle().amplitude, UNSTABLE_AMPLITUDE);
        for (int i = 1; i <= BALL_TOTAL; ++i) {
            // Restarted at once, towards the same point, at the slow speed.
            const auto& b = *ball(i);
            EXPECT_NE(b.hop().get(), hops[i - 1].get());
            // The new hop covers the distance left from where the ball is now, so its time is that
            // distance divided by the slow speed.
            EXPECT_NEAR((b.hop()->endMs() - b.hop()->startMs()) / 1000,
                        rt::Point::distance({b.x(), b.y()}, b.randomPosition()) / SLOW_SPEED, 1e-6);
        }
        EXPECT_TRUE(clip(kind)->visible());
        EXPECT_TRUE(shown("textInfo"));
        EXPECT_FALSE(shown("formulaInfo"));
        // Stopping 1 ms short and then adding that 1 ms pins the equation to exactly 2000 ms after
        // the press.
        clock.advance(1999);
        EXPECT_FALSE(shown("formulaInfo"));
        EXPECT_EQ(doc->jiggle().speed, SLOW_SPEED);
        clock.advance(1);
        EXPECT_TRUE(shown("formulaInfo"));
        const int total = clip(kind)->totalFrames();
        const int seen = playUntilHidden(kind, [&](int) {
            EXPECT_EQ(doc->jiggle().speed, SLOW_SPEED);
            EXPECT_TRUE(shown("stateLabel"));
        });
        // The tick that reaches the last frame also hides the clip, so the last frame seen while
        // shown is one less than the total.
        EXPECT_EQ(seen, total - 1) << "hidden on the tick of its last frame";
        EXPECT_EQ(clip(kind)->currentFrame(), 1);
        expectSettled();
        EXPECT_EQ(ball(BETA_BALL)->currentFrame(), kind == BETA ? 2 : 1);
        EXPECT_EQ(protons(), kind == BETA ? 19 : 18);
        // Beta moves one ball across: 18 and 24 become 19 and 23, and the sum stays 42.
        EXPECT_EQ(BALL_TOTAL - protons(), kind == BETA ? 23 : 24);
        // The settled jiggle: at speed 10, within the reach of amplitude 1 from each next hop.
        clock.advance(2000);
        // The 2000 ms let the hops begun at the wider amplitude run out, so the targets checked
        // here were drawn after settling.
        for (int i = 1; i <= BALL_TOTAL; ++i)
            EXPECT_LE(rt::Point::distance(ball(i)->randomPosition(), ball(i)->fix()),
                      reachFor(1).greatest + 1e-9);
        EXPECT_FALSE(buttonLive());
    }
}

TEST_P(DecayDocument, GammaWidensFromTheNextHopShowsTheClipAt4000AndSettlesOnFrame21) {
    start();
    choose(2);
    expectUnstable(GAMMA);
    clock.advance(300);
    std::vector<std::shared_ptr<rt::Tween>> hops;
    for (int i = 1; i <= BALL_TOTAL; ++i)
        hops.push_back(ball(i)->hop());
    press();
    EXPECT_EQ(doc->jiggle().speed, FAST_SPEED);
    EXPECT_EQ(doc->jiggle().amplitude, GAMMA_AMPLITUDE);
    // Unlike alpha and beta, gamma leaves the hops under way alone: the same tween objects must
    // still be in place after the press.
    for (int i = 1; i <= BALL_TOTAL; ++i)
        EXPECT_EQ(ball(i)->hop().get(), hops[i - 1].get()) << "no restart";
    EXPECT_TRUE(shown("textInfo"));
    // Each ball's next hop goes within the wider reach at the fast speed.
    clock.advance(400);
    for (int i = 1; i <= BALL_TOTAL; ++i) {
        const auto& b = *ball(i);
        const double d = rt::Point::distance(b.randomPosition(), b.fix());
        // The lower bound tells the new hops from the old ones: after 400 ms each ball must aim at
        // least as far out as the wider amplitude's least reach.
        EXPECT_GE(d, reachFor(GAMMA_AMPLITUDE).least - 1e-9);
        EXPECT_LE(d, reachFor(GAMMA_AMPLITUDE).greatest + 1e-9);
    }
    clock.advance(2000); // 2400 ms after the press: nothing at 2000 for gamma
    EXPECT_FALSE(shown("formulaInfo"));
    // This brings the time to 3999 ms after the press, 1 ms before the clip is due.
    clock.advance(3999 - 2400);
    EXPECT_FALSE(clip(GAMMA)->visible());
    EXPECT_FALSE(shown("formulaInfo"));
    clock.advance(1);
    EXPECT_TRUE(clip(GAMMA)->visible());
    EXPECT_TRUE(shown("formulaInfo"));
    // Gamma jiggles fast while it waits and drops to the slow speed when its clip appears.
    EXPECT_EQ(doc->jiggle().speed, SLOW_SPEED);
    // The flag proves that the frame was really met while the clip was shown; a check inside the
    // callback alone would pass unnoticed if that branch were not reached.
    bool settledOn21 = false;
    playUntilHidden(GAMMA, [&](int frame) {
        if (frame < GAMMA_SETTLE_FRAME) {
            EXPECT_EQ(doc->jiggle().speed, SLOW_SPEED);
            EXPECT_TRUE(shown("stateLabel"));
        } else if (frame == GAMMA_SETTLE_FRAME) {
            settledOn21 = doc->jiggle().speed == NORMAL_SPEED && !shown("stateLabel");
        }
    });
    EXPECT_TRUE(settledOn21);
    EXPECT_FALSE(clip(GAMMA)->visible());
    EXPECT_EQ(clip(GAMMA)->currentFrame(), 1);
    expectSettled();
    EXPECT_EQ(protons(), 18);
}

TEST_P(DecayDocument, AGammaClipOf21FramesNeverSettles) {
    // A library loaded first wins the clip's name. Each case writes its own folder: the two
    // editions run side by side.
    const rt::test::TempDir temp;
    const fs::path dir = temp.path();
    {
        // The inner block closes the stream, which writes the file out before loadFolder() reads
        // it.
        std::ofstream xml(dir / "library.xml");
        xml << "<library><symbol name=\"qzPhysicsBook5Sim2_2_ani3"
            << (GetParam() == Edition::Chinese ? "_ce" : "") << "\">";
        // Each frame is drawn one unit wider than the last, so the 21 frames differ from each
        // other.
        for (int f = 1; f <= 21; ++f)
            xml << "<frame><shape><path d=\"M0 0 H" << f << " V4 H0 Z\" fill=\"#000000\"/></shape></frame>";
        xml << "</symbol></library>";
    }
    // This has to come before start(), which loads the edition's own clip under the same name.
    ASSERT_TRUE(names.loadFolder(dir));
    start();
    // Confirms that the short clip won the name; with the edition's own clip the rest would test
    // something else.
    ASSERT_EQ(clip(GAMMA)->totalFrames(), 21);
    choose(2);
    press();
    clock.advance(ANI_DELAY_MS);
    ASSERT_TRUE(clip(GAMMA)->visible());
    playUntilHidden(GAMMA);
    EXPECT_FALSE(clip(GAMMA)->visible());
    // Frame 21 is this clip's last, and the tick that reaches it hides the clip, so the settling
    // tied to that frame does not happen: the slow speed and the state label stay.
    EXPECT_EQ(doc->jiggle().speed, SLOW_SPEED);
    EXPECT_TRUE(shown("stateLabel"));
}

TEST_P(DecayDocument, ResetOrAChoiceMidSequenceCancelsBothTimersAndStartsTheKindAgain) {
    start();
    // The times fall on either side of the timers: alpha at 10 and 1000 ms is before the equation
    // at 2000, beta at 2300 is after it, and gamma at 1000 and 4400 lies on both sides of its clip
    // at 4000.
    struct Case {
        unsigned kind;
        double afterMs;
        bool byReset; // else by choosing the kind again in the list
    } cases[] = {{ALPHA, 1000, true},
                 {BETA, 2300, false},
                 {GAMMA, 1000, true},
                 {GAMMA, 4400, false},
                 {ALPHA, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " at " << c.afterMs << (c.byReset ? " reset" : " choice"));
        choose(static_cast<int>(c.kind) - 1);
        press();
        clock.advance(c.afterMs);
        if (c.kind == BETA) ball(BETA_BALL)->gotoAndStop(2); // as if it had settled already
        if (c.byReset)
            click(part("resetButton"));
        else
            choose(static_cast<int>(c.kind) - 1);
        expectUnstable(c.kind);
        for (int i = 1; i <= BALL_TOTAL; ++i) {
            // Back on the fixed point and hopping from there.
            const auto& b = *ball(i);
            // The time fits the whole distance from the fixed point at the unstable speed. A ball
            // left where the sequence had carried it would give another time.
            EXPECT_NEAR(b.hop()->endMs() - b.hop()->startMs(),
                        1000 * rt::Point::distance(b.fix(), b.randomPosition()) / UNSTABLE_SPEED, 1e-6);
        }
        // Five seconds go past both the 2000 and the 4000 ms marks, so a timer that survived the
        // cancelling would show the equation or the clip.
        clock.advance(5000);
        EXPECT_FALSE(shown("formulaInfo"));
        EXPECT_FALSE(clip(GAMMA)->visible());
        EXPECT_TRUE(shown("stateLabel"));
        EXPECT_EQ(doc->jiggle().speed, UNSTABLE_SPEED);
    }
}

TEST_P(DecayDocument, TheResetButtonRestartsTheListedKindAndInitReturnsToAlpha) {
    start();
    choose(1);
    press();
    clock.advance(3000);
    click(part("resetButton"));
    // The reset keeps beta, the kind chosen in the list, while init() further down goes back to
    // alpha even with a sequence under way.
    expectUnstable(BETA);
    press();
    clock.advance(500);
    doc->init();
    expectUnstable(ALPHA);
}

TEST_P(DecayDocument, EachBallHasOneRunningTweenAfterAnyRestart) {
    start();
    // Every different tween met is kept for each ball, so one that was replaced but still runs
    // would be counted next to the current one.
    std::map<int, std::vector<std::shared_ptr<rt::Tween>>> seen;
    auto sample = [&] {
        for (int i = 1; i <= BALL_TOTAL; ++i) {
            auto& hops = seen[i];
            if (hops.empty() || hops.back() != ball(i)->hop()) hops.push_back(ball(i)->hop());
            int running = 0;
            for (const auto& h : hops)
                running += h && h->isActive();
            ASSERT_EQ(running, 1) << "ball" << i;
        }
    };
    auto run = [&](double ms) {
        // Sampling after each frame, not just at the end, catches hops that come and go during the
        // run.
        for (double t = 0; t < ms; t += TICK_MS) {
            clock.advance(TICK_MS);
            sample();
        }
    };
    sample();
    // These are list rows, so the order is alpha, gamma, beta. Each round restarts the balls by
    // choice, press, reset in mid-sequence, second press and init().
    for (int kind : {0, 2, 1}) {
        choose(kind);
        sample();
        press();
        sample();
        run(1000);
        click(part("resetButton"));
        sample();
        press();
        sample();
        // Long enough to pass gamma's wait of 4000 ms and go on into its clip.
        run(6500);
        doc->init();
        sample();
        run(200);
    }
}

TEST_P(DecayDocument, TheStageRateAfterAnAddAndInitIsTheEarlierOne) {
    loadEdition(GetParam());
    doc = make(GetParam());
    // Off the stage, init() has no rate to restore and touches none.
    doc->init();
    EXPECT_EQ(stage->frameRate(), 30);
    host->addChild(doc);
    // Adding the document puts the stage at 24 and remembers the 30 it found; init() gives the 30
    // back.
    EXPECT_EQ(stage->frameRate(), 24);
    doc->init();
    EXPECT_EQ(stage->frameRate(), 30);
    // The next add remembers the rate of that moment.
    host->removeChild(doc);
    // Changed while the document is away, so a rate still remembered from the first add would give
    // 30 instead of 50.
    stage->setFrameRate(50);
    show(doc);
    EXPECT_EQ(stage->frameRate(), 50);
}

TEST_P(DecayDocument, TwoDocumentsNeverMoveEachOthersBallsAndARemovedOneJigglesOn) {
    // Both editions fit in one name space because their class names differ by edition.
    loadEdition(Edition::English);
    loadEdition(Edition::Chinese);
    const Edition other = GetParam() == Edition::Chinese ? Edition::English : Edition::Chinese;
    doc = make(GetParam());
    // Another edition, and a second document of the same edition (two entries of one bundle).
    auto otherEdition = make(other);
    auto sameEdition = make(GetParam());
    // The pressed document lies on top.
    for (const auto& d : {otherEdition, sameEdition, doc})
        show(d);
    clock.advance(300);
    // The tweens are stored document by document and ball by ball; the check after the press walks
    // the same order with k.
    std::vector<std::shared_ptr<rt::Tween>> hops;
    for (const auto& d : {otherEdition, sameEdition})
        for (int i = 1; i <= BALL_TOTAL; ++i)
            hops.push_back(ball(i, d.get())->hop());
    press();
    EXPECT_EQ(doc->jiggle().speed, SLOW_SPEED);
    size_t k = 0;
    for (const auto& d : {otherEdition, sameEdition}) {
        EXPECT_EQ(d->jiggle().speed, UNSTABLE_SPEED);
        EXPECT_EQ(d->jiggle().amplitude, UNSTABLE_AMPLITUDE);
        for (int i = 1; i <= BALL_TOTAL; ++i)
            EXPECT_EQ(ball(i, d.get())->hop().get(), hops[k++].get()) << "not restarted";
    }
    // The Back key takes a document off without its close path: its balls go on jiggling.
    host->removeChild(otherEdition);
    const rt::Point before{ball(3, otherEdition.get())->x(), ball(3, otherEdition.get())->y()};
    // No close or reset has run for the removed document, so its balls must keep moving on the
    // shared clock even though it has no stage.
    clock.advance(700);
    EXPECT_TRUE(ball(3, otherEdition.get())->isMoving());
    EXPECT_NE((rt::Point{ball(3, otherEdition.get())->x(), ball(3, otherEdition.get())->y()}), before);
}

TEST_P(DecayDocument, TheCloseButtonLeavesInTheStartingStateAndWindowButtonsDoNothing) {
    start();
    for (const char* name : {"maxAppButton", "minAppButton", "restoreAppButton", "somethingElse"}) {
        auto button = std::make_shared<rt::Sprite>();
        button->setName(name);
        // The button needs a drawn area so that the click has something to hit.
        button->graphics().beginFill(0);
        button->graphics().drawRect(0, 0, 10, 10);
        doc->addChild(button);
        click(button);
        doc->removeChild(button);
    }
    // The window buttons must leave the screen switch on its first frame as well as the decay's
    // state untouched.
    EXPECT_EQ(part<rt::MovieClip>("screenSwitch")->currentFrame(), 1);
    expectUnstable(ALPHA);
    choose(2);
    press();
    // At 4500 ms gamma's clip is already running, so closing has a sequence in full swing to end.
    clock.advance(4500);
    click(part("closeAppButton"));
    EXPECT_EQ(host->backs, 1);
    EXPECT_FALSE(doc->parent());
    expectUnstable(ALPHA);
    // The closed document must stay quiet afterwards: no leftover timer or frame may bring the
    // clip back.
    clock.advance(3000);
    EXPECT_FALSE(clip(GAMMA)->visible());
}

INSTANTIATE_TEST_SUITE_P(Editions, DecayDocument, ::testing::Values(Edition::English, Edition::Chinese),
                         [](const auto& edition) {
                             // The names become part of each test's name, so a failure tells which
                             // edition it came from.
                             return edition.param == Edition::Chinese ? "Chinese" : "English";
                         });

} // namespace
