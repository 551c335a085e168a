// The sling over the parts of its test library: the scene's posts, pouch, stone and balloons as a
// game's library gives them, pressed and released through the stage.
#include "games/qzSling/view/QZChange_KWEM_Sling.h"
#include "games/qzSling/view/SlingAnswers.h"

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The using game: it hears the reports and, as library clips play until told to stand, stops the
// stone's trail clip.
class Game : public rt::MovieClip, public qzSling::SlingAnswers {
public:
    // Left playing, the trail would move off frame 1 by itself, and the test could not tell that
    // from a flip made by the sling. A missing stone or trail is passed over here.
    void onConstructed() override {
        if (auto stone = getChild<rt::MovieClip>("flyObject"))
            if (auto trail = stone->getChild<rt::MovieClip>("curly_flip")) trail->stop();
    }
    // Hits and misses go into one list, so a test can check both their number and their order.
    void checkAnswer(int balloon) override { reports.push_back(std::to_string(balloon)); }
    void notHit() override { reports.push_back("miss"); }
    std::vector<std::string> reports;
};

class SlingLibraryTest : public ::testing::Test {
protected:
    // The factories and the Game class are registered before the folder is loaded and the scene
    // created. The game joins the stage before init and enableSling run, so the sling is already
    // on the stage by then.
    SlingLibraryTest() {
        clock.setFrameRate(24);
        rt::installStandardFactories(ns);
        ns.registerClass<Game>("qzSlingFixture.Game");
        auto loaded = ns.loadFolder(std::string(KESTROVA_SOURCE_DIR) + "/tests/games/qzSling/fixture/assets");
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        game = ns.create<Game>("SlingScene");
        stage->addChild(game);
        // The sling gets parts that stay children of the game; it moves them in place and is
        // itself added as one more child.
        sling = std::make_shared<qzSling::QZChange_KWEM_Sling>(
            game->getChildByName("handle1"), game->getChildByName("handle2"), game->getChildByName("holder"),
            game->getChild<rt::MovieClip>("flyObject"));
        game->addChildAt(sling, 2); // above the sky and the ground
        sling->init();
        sling->enableSling();
    }

    // Members are built in this order and destroyed in reverse, so the clock outlives the engine
    // and the stage that are given it.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    std::shared_ptr<rt::TweenEngine> engine = rt::TweenEngine::create(clock);
    rt::TweenEngineScope engineScope{*engine};
    rt::test::DebugCapture debug;
    rt::NameSpace ns;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(800, 600, clock);
    rt::StageInput input{stage};
    std::shared_ptr<Game> game;
    std::shared_ptr<qzSling::QZChange_KWEM_Sling> sling;
};

TEST_F(SlingLibraryTest, ShotFromTheRestPointTouchesTheMiddleBalloon) {
    ASSERT_TRUE(game);
    const rt::Point rest = sling->restPoint();
    EXPECT_EQ(rest, (rt::Point{400, 440}));
    auto stone = game->getChild<rt::MovieClip>("flyObject");
    input.move(rest.x, rest.y);
    input.press(rest.x, rest.y);
    // The pointer goes 200 below the rest point but the pouch stops at 100, the full pull.
    input.move(rest.x, rest.y + 200);
    EXPECT_EQ(game->getChildByName("holder")->y(), rest.y + 100);
    input.release(rest.x, rest.y + 200);
    EXPECT_EQ(stone->currentFrameLabel(), "flip");
    auto trail = stone->getChild<rt::MovieClip>("curly_flip");
    ASSERT_TRUE(trail) << "the flight frame keeps its trail clip";
    EXPECT_EQ(trail->currentFrame(), 1) << "a straight pull keeps the trail's frame";
    // 240 ticks at 24 a second are ten seconds. The loop ends at the first report, and a shot that
    // never reports leaves the list empty and fails the next check.
    for (int i = 0; i < 240 && game->reports.empty(); ++i)
        clock.advance(1000.0 / 24);
    EXPECT_EQ(game->reports, (std::vector<std::string>{"2"}));
    // The curl lies three levels below the balloon's root. The sling shows it on a hit, so alpha 1
    // confirms that this balloon was the one touched.
    auto balloon = game->getChild<rt::DisplayObjectContainer>("balloon2");
    auto fly = balloon->getChild<rt::DisplayObjectContainer>("balloon_fly");
    auto curly = fly->getChild<rt::DisplayObjectContainer>("balloon_style")->getChildByName("curly");
    ASSERT_TRUE(curly);
    EXPECT_EQ(curly->alpha(), 1);
}

} // namespace
