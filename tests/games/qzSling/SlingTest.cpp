// The sling clip on a scene built here: posts at x 300 and 500 on the rest line y 400, a pouch 40
// wide, a fly object with the frame "flip" and curly_flip, and three balloons, in a game that
// records the reports. Pointer input goes through the stage; frames tick at 24 a second.
#include "games/qzSling/view/QZChange_KWEM_Sling.h"
#include "games/qzSling/view/SlingAnswers.h"

#include "runtime/core/Clock.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qzSling::QZChange_KWEM_Sling;

namespace {

// Midway between the posts and at their height. The pouch and the object wait here, so each pull
// starts with a press at this point.
constexpr double kRestX = 400, kRestY = 400;

class Game : public rt::Sprite, public qzSling::SlingAnswers {
public:
    void checkAnswer(int balloon) override { reports.push_back(std::to_string(balloon)); }
    void notHit() override { reports.push_back("miss"); }
    std::vector<std::string> reports;
};

// The rectangle is centred on the sprite's origin, so a part's x and y are its middle: a pouch 40
// wide at 400 reaches from 380 to 420.
std::shared_ptr<rt::Sprite> rect(const std::string& name, double w, double h) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->setName(name);
    sprite->graphics().beginFill(0x996633);
    sprite->graphics().drawRect(-w / 2, -h / 2, w, h);
    sprite->graphics().endFill();
    return sprite;
}

// The frames are empty; only their number and labels matter, as the tests check which frame the
// sling goes to.
std::shared_ptr<rt::MovieClip> clip(const std::string& name, int frames,
                                    std::vector<rt::FrameLabel> labels = {}) {
    auto timeline = std::make_shared<rt::TimelineData>();
    timeline->frames.resize(static_cast<std::size_t>(frames));
    timeline->labels = std::move(labels);
    auto c = std::make_shared<rt::MovieClip>();
    c->setName(name);
    c->setTimeline(timeline);
    return c;
}

// The parts a test changes or checks: the root for place and alpha, the area for what can be
// touched, and the curl that shows a hit.
struct Balloon {
    std::shared_ptr<rt::Sprite> root, area, curly;
};

class SlingTest : public ::testing::Test {
protected:
    SlingTest() {
        clock.setFrameRate(24);
        stage->addChild(game);
        // The balloons stand at x 200, 400 and 600, all at y 100, so the second is straight above
        // the rest point.
        for (int k = 1; k <= 3; ++k)
            balloons.push_back(addBalloon(k, 200.0 * k, 100));
        handle1->setX(300);
        handle1->setY(kRestY);
        handle2->setX(500);
        handle2->setY(kRestY);
        flyObject->addChild(rect("body", 20, 20));
        flyObject->addChild(curlyFlip);
        // The object and the pouch share the rest point. With the object and its children deaf to
        // the pointer, a press there can reach the pouch.
        flyObject->setMouseEnabled(false);
        flyObject->setMouseChildren(false);
        for (const auto& part :
             std::vector<std::shared_ptr<rt::DisplayObject>>{handle1, handle2, flyObject, holder})
            game->addChild(part);
        game->addChildAt(sling, 0);
        // init places the parts and draws the cord but does not arm; enableSling does, so it has
        // to follow.
        sling->init();
        sling->enableSling();
    }

    Balloon addBalloon(int k, double x, double y) {
        // The area is 60 square around the balloon's origin, so balloon2 can be touched between x
        // 370 and 430 and y 70 and 130.
        Balloon b{std::make_shared<rt::Sprite>(), rect("balloon_area", 60, 60), rect("curly", 10, 10)};
        b.root->setName("balloon" + std::to_string(k));
        b.root->setX(x);
        b.root->setY(y);
        auto fly = std::make_shared<rt::Sprite>();
        fly->setName("balloon_fly");
        auto style = std::make_shared<rt::Sprite>();
        style->setName("balloon_style");
        // The curl starts invisible, so alpha 1 later can only come from a hit.
        b.curly->setAlpha(0);
        style->addChild(b.area);
        style->addChild(b.curly);
        fly->addChild(style);
        b.root->addChild(fly);
        game->addChild(b.root);
        return b;
    }

    // Presses on the pouch at rest, moves through the points and lets go at the last one.
    void pull(const std::vector<rt::Point>& path) {
        input.move(kRestX, kRestY);
        input.press(kRestX, kRestY);
        for (rt::Point p : path)
            input.move(p.x, p.y);
        // An empty path means a press and release on the same spot, which is how a click without a
        // pull is made.
        const rt::Point last = path.empty() ? rt::Point{kRestX, kRestY} : path.back();
        input.release(last.x, last.y);
    }
    // The first two moves of a shot straight up from a full pull: -40, then slowed by 0.6.
    void expectFlightOfForty() {
        std::vector<double> heights{flyObject->y()};
        for (int i = 0; i < 6; ++i) {
            clock.advance(1000.0 / 24);
            heights.push_back(flyObject->y());
        }
        std::size_t start = 0;
        // Skips the ticks on which the object has not moved yet, so the two differences below
        // start at its first real step.
        while (start + 2 < heights.size() && heights[start + 1] == heights[start])
            ++start;
        EXPECT_LE(start, 2u) << "the flight starts on the first ticks after the release";
        EXPECT_DOUBLE_EQ(heights[start + 1] - heights[start], -40);
        EXPECT_NEAR(heights[start + 2] - heights[start + 1], -39.4, 1e-9) << "slowed by 0.6 a tick";
    }
    rt::Point flyAt() const { return {flyObject->x(), flyObject->y()}; }
    rt::Point holderAt() const { return {holder->x(), holder->y()}; }
    void expectArmedAtRest() {
        EXPECT_TRUE(sling->armed());
        EXPECT_FALSE(sling->inFlight());
        EXPECT_EQ(holderAt(), (rt::Point{kRestX, kRestY}));
        EXPECT_EQ(flyAt(), (rt::Point{kRestX, kRestY}));
        // Three seconds pass to catch a flight or a report that would only show up after a delay.
        clock.advance(3000);
        EXPECT_TRUE(game->reports.empty());
        EXPECT_FALSE(sling->objectFlying());
    }
    // Ticks until the shot reports, at most ten seconds.
    void fly() {
        for (int i = 0; i < 240 && game->reports.empty(); ++i)
            clock.advance(1000.0 / 24);
    }

    // The order matters here as well: the sling comes last because its initializer uses the posts,
    // the pouch and the object declared above it.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    std::shared_ptr<rt::TweenEngine> engine = rt::TweenEngine::create(clock);
    rt::TweenEngineScope engineScope{*engine};
    rt::test::DebugCapture debug;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(800, 600, clock);
    rt::StageInput input{stage};
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::vector<Balloon> balloons;
    std::shared_ptr<rt::Sprite> handle1 = rect("handle1", 10, 60);
    std::shared_ptr<rt::Sprite> handle2 = rect("handle2", 10, 60);
    std::shared_ptr<rt::Sprite> holder = rect("holder", 40, 16);
    std::shared_ptr<rt::MovieClip> curlyFlip = clip("curly_flip", 3);
    std::shared_ptr<rt::MovieClip> flyObject = clip("flyObject", 2, {{"flip", 2}});
    std::shared_ptr<QZChange_KWEM_Sling> sling =
        std::make_shared<QZChange_KWEM_Sling>(handle1, handle2, holder, flyObject);
};

TEST_F(SlingTest, InitDrawsTheCordAndRestsWithoutArming) {
    // The fixture's own sling is already armed, so a second one over the same parts is used to see
    // the state after init alone.
    auto fresh = std::make_shared<QZChange_KWEM_Sling>(handle1, handle2, holder, flyObject);
    game->addChild(fresh);
    fresh->init();
    ASSERT_TRUE(fresh->cord());
    EXPECT_EQ(fresh->cord()->parent(), fresh.get());
    EXPECT_FALSE(fresh->cord()->graphics().empty());
    EXPECT_EQ(fresh->restPoint(), (rt::Point{kRestX, kRestY}));
    EXPECT_FALSE(fresh->armed());
    EXPECT_EQ(flyObject->currentFrame(), 1);
}

TEST_F(SlingTest, MissingPartLeavesAnIdleSling) {
    // One null post is enough to make the sling idle. The calls that follow must do nothing
    // harmful, and the debug output names the problem.
    auto broken = std::make_shared<QZChange_KWEM_Sling>(handle1, nullptr, holder, flyObject);
    game->addChild(broken);
    broken->init();
    broken->resetSling();
    broken->cleanUpSling();
    EXPECT_FALSE(broken->armed());
    EXPECT_FALSE(broken->cord());
    EXPECT_TRUE(debug.contains("is missing"));
}

TEST_F(SlingTest, FullPullStraightDownShootsUpAtForty) {
    // The last point is 160 below the line but the pouch is held at 500, so the shot has the
    // velocity of a pull of exactly 100.
    pull({{kRestX, 450}, {kRestX, 560}});
    EXPECT_FALSE(sling->armed());
    EXPECT_DOUBLE_EQ(sling->flight().forceX, 0);
    EXPECT_DOUBLE_EQ(sling->flight().forceY, -40);
    EXPECT_EQ(flyAt(), (rt::Point{kRestX, 430})) << "70 up at once from the pouch 100 below the line";
    EXPECT_EQ(flyObject->currentFrame(), 2);
    EXPECT_EQ(flyObject->currentFrameLabel(), "flip");
    // A pull with no horizontal part is below the flip threshold of 20 and leaves the curl's frame
    // alone.
    EXPECT_EQ(curlyFlip->currentFrame(), 1);

    expectFlightOfForty();
    fly();
    EXPECT_EQ(game->reports, (std::vector<std::string>{"2"})) << "balloon2 hangs above the rest point";
}

TEST_F(SlingTest, ReArmingDuringAFlightLeavesOneFlight) {
    pull({{kRestX, 500}});
    clock.advance(3 * 1000.0 / 24);
    ASSERT_TRUE(sling->objectFlying());
    // The sling is reset in mid-flight. If the first flight went on beside the second, the object
    // would be moved twice on a tick and the step would no longer be -40.
    sling->resetSling();
    pull({{kRestX, 500}});
    expectFlightOfForty();
}

TEST_F(SlingTest, PullToTheLeftFlipsTheObjectAndJumpsItRightFromThirty) {
    struct Case {
        double left;
        int curlyFrame;
        double x;
    };
    // The three cases stand below the flip threshold, on it, and on the jump threshold: 10 changes
    // nothing, 20 flips only, and 30 flips and adds 70, so the object starts at 440.
    for (const Case& c :
         {Case{10, 1, kRestX - 10}, Case{20, 2, kRestX - 20}, Case{30, 2, kRestX - 30 + 70}}) {
        SCOPED_TRACE(c.left);
        sling->resetSling();
        // A small pull does not set the frame, so the previous round's frame has to be put back by
        // hand.
        curlyFlip->gotoAndStop(1);
        pull({{kRestX - c.left, 480}});
        EXPECT_EQ(curlyFlip->currentFrame(), c.curlyFrame);
        EXPECT_DOUBLE_EQ(flyObject->x(), c.x);
        EXPECT_DOUBLE_EQ(flyObject->y(), 480 - 70);
        EXPECT_GT(sling->flight().forceX, 0) << "a pull to the left sends it right";
    }
}

TEST_F(SlingTest, PouchStaysBetweenThePostsAndSnapsBackAboveTheLine) {
    input.move(kRestX, kRestY);
    input.press(kRestX, kRestY);
    input.move(0, 900);
    EXPECT_EQ(holderAt(), (rt::Point{340, 500})) << "half its width plus 20 from the post, 100 below";
    EXPECT_EQ(flyAt(), holderAt());
    // The right limit is 500 - 40 = 460; y 450 is within the pull and is kept.
    input.move(1000, 450);
    EXPECT_EQ(holderAt(), (rt::Point{460, 450}));
    // Above the line the pointer's x is dropped too: the pouch goes back to the rest point,
    // although 450 would be allowed below it.
    input.move(450, 350);
    EXPECT_EQ(holderAt(), (rt::Point{kRestX, kRestY}));
    EXPECT_EQ(flyAt(), (rt::Point{kRestX, kRestY}));
    input.move(420, 440);
    EXPECT_EQ(holderAt(), (rt::Point{420, 440})) << "the drag goes on below the line";
    input.move(420, 390);
    // A release above the line counts as no pull, so the sling stays ready instead of shooting.
    input.release(420, 390);
    expectArmedAtRest();
}

TEST_F(SlingTest, ReleaseWithoutAPullReArmsWithoutFlightOrReport) {
    pull({});
    expectArmedAtRest();
    pull({{kRestX, kRestY}});
    expectArmedAtRest();
    // Only the end of the drag decides. Passing above the line does not cancel it, and one point
    // below the line at the release is already a pull.
    pull({{kRestX, 480}, {kRestX, 350}, {420, kRestY + 1}});
    EXPECT_TRUE(sling->inFlight()) << "a real pull still shoots";
    fly();
    EXPECT_EQ(game->reports.size(), 1u);
}

TEST_F(SlingTest, BalloonsTouchedOnlyWhenFullyShownWithAnArea) {
    struct Case {
        const char* what;
        double alpha;
        bool withArea;
        std::vector<std::string> reports;
    };
    // The order of the cases matters: the last removes the balloon's area and it is not put back.
    // Alpha 0.99 already makes a balloon untouchable.
    for (const Case& c : {Case{"shown", 1, true, {"2"}}, Case{"fading", 0.99, true, {"miss"}},
                          Case{"no area", 1, false, {"miss"}}}) {
        SCOPED_TRACE(c.what);
        game->reports.clear();
        Balloon& b = balloons[1];
        b.root->setAlpha(c.alpha);
        // A hit leaves the curl at 1, so it is hidden again before each shot.
        b.curly->setAlpha(0);
        if (!c.withArea && b.area->parent()) b.area->parent()->removeChild(b.area);
        // A finished shot leaves the sling unarmed, so each round has to arm it again.
        sling->resetSling();
        pull({{kRestX, 500}});
        fly();
        EXPECT_EQ(game->reports, c.reports);
        EXPECT_EQ(b.curly->alpha(), c.reports[0] == "2" ? 1 : 0);
        EXPECT_FALSE(sling->inFlight());
        EXPECT_FALSE(sling->armed()) << "the game re-arms";
    }
}

TEST_F(SlingTest, TwoBalloonsTouchedInOneTickReportInOrder) {
    // All three balloons now lie on top of each other. fly stops after the first tick with a
    // report, so three entries show that they came from the same tick, in the order of their
    // numbers.
    balloons[0].root->setX(kRestX);
    balloons[2].root->setX(kRestX);
    pull({{kRestX, 500}});
    fly();
    EXPECT_EQ(game->reports, (std::vector<std::string>{"1", "2", "3"}));
    for (const Balloon& b : balloons)
        EXPECT_EQ(b.curly->alpha(), 1);
}

TEST_F(SlingTest, FrictionStopsTheDriftAndTheFallPastTheBottomMisses) {
    // The pull of 0.5 and -1 gives velocities 0.2 and -0.4. Friction takes 0.007 a tick, so the
    // drift ends after about 29 ticks, while the fall needs about 37 to pass y 700.
    pull({{kRestX - 0.5, kRestY + 1}});
    ASSERT_TRUE(sling->inFlight());
    double lastX = flyObject->x();
    std::vector<double> xs;
    for (int i = 0; i < 240 && game->reports.empty(); ++i) {
        clock.advance(1000.0 / 24);
        EXPECT_GE(flyObject->x(), lastX) << "never drifts back";
        lastX = flyObject->x();
        xs.push_back(lastX);
    }
    EXPECT_EQ(game->reports, (std::vector<std::string>{"miss"}));
    EXPECT_GT(flyObject->y(), 700);
    // Both indexes below count back from the end and need at least five entries.
    ASSERT_GE(xs.size(), 5u);
    EXPECT_EQ(xs[xs.size() - 1], xs[xs.size() - 5]) << "the horizontal motion had stopped";
    EXPECT_GT(xs.back(), kRestX - 0.5);
}

TEST_F(SlingTest, CleanUpOffTheStageEndsEverySubscription) {
    // Read before the press, so the later check compares with what the stage already had and not
    // with no listeners at all.
    const bool stageListened = stage->hasEventListener(rt::MouseEvent::MOUSE_MOVE);
    input.move(kRestX, kRestY);
    input.press(kRestX, kRestY);
    input.move(kRestX, 480);
    // Off the stage, the sling can no longer reach it through its parents, yet the listeners the
    // drag put there must still go.
    stage->removeChild(game);
    sling->cleanUpSling();
    EXPECT_EQ(stage->hasEventListener(rt::MouseEvent::MOUSE_MOVE), stageListened);
    EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::MOUSE_UP));
    EXPECT_FALSE(sling->cord());
    EXPECT_FALSE(sling->armed());

    // The second round shows that a cleaned-up sling can be set up again, and repeats the check
    // with a flight running instead of a drag.
    stage->addChild(game);
    sling->init();
    sling->enableSling();
    pull({{kRestX, 500}});
    // The flight is driven by a frame listener on the stage; without this check the later one
    // could pass with nothing to remove.
    ASSERT_TRUE(stage->hasEventListener(rt::Event::ENTER_FRAME));
    stage->removeChild(game);
    sling->cleanUpSling();
    EXPECT_FALSE(stage->hasEventListener(rt::Event::ENTER_FRAME));
    EXPECT_FALSE(sling->inFlight());
    // A flight that had survived the clean-up would have reported a hit or a miss within this
    // time.
    clock.advance(3000);
    EXPECT_TRUE(game->reports.empty());
}

} // namespace
