// Creation by asset name, dashed lines, the pointer-catching layer and the event classes.
#include "support/PhysicsTestSupport.h"

#include "physics/qzPhysicsEvents/LabEvent.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/DrawTool.h"
#include "physics/qzPhysicsUI/PopupWindow.h"
#include "runtime/sound/Sound.h"

using namespace qzPhysicsUI;

namespace {

// The scene comes from the shared test support; this fixture adds nothing of its own, so the tests
// below use its stage and the name space it offers to lookups that pass none.
class PhysicsHelpers : public physicstest::ControlsScene {};

TEST_F(PhysicsHelpers, CreatesByNameFromTheSharedOrAGivenNameSpaceOrGivesNothing) {
    EXPECT_TRUE(ClassManager::createClsObject<rt::MovieClip>("Box20"));
    EXPECT_TRUE(ClassManager::createClsObject<rt::Sound>("TestTone"));
    EXPECT_FALSE(ClassManager::createClsObject("NoSuchName"));
    EXPECT_FALSE(ClassManager::getClass("NoSuchName"));
    // A name registered in this separate name space stays unknown to the shared one, so the lookup
    // succeeds once the second argument points at `other`.
    rt::NameSpace other;
    other.registerClass<rt::MovieClip>("OnlyThere");
    EXPECT_FALSE(ClassManager::createClsObject("OnlyThere"));
    EXPECT_TRUE(ClassManager::createClsObject("OnlyThere", &other));
}

// The dashes as (from x, to x) pairs of a horizontal line.
std::vector<std::pair<double, double>> dashes(const rt::Graphics& g) {
    // Each MoveTo opens a pair with both ends equal and the LineTo after it overwrites the end, so
    // a dash of no length still shows as a pair. The drawing must therefore begin with a MoveTo.
    std::vector<std::pair<double, double>> out;
    for (const auto& c : g.commands()) {
        if (auto* m = std::get_if<rt::gfx::MoveTo>(&c)) out.emplace_back(m->p.x, m->p.x);
        if (auto* l = std::get_if<rt::gfx::LineTo>(&c)) out.back().second = l->p.x;
    }
    return out;
}

TEST_F(PhysicsHelpers, DashedLinesStartWithADashAndCutTheLastAtTheLength) {
    using Dashes = std::vector<std::pair<double, double>>;
    rt::Graphics g;
    DrawTool::drawDotLine(&g, rt::Point{0, 0}, rt::Point{20, 0});
    // The default dash and gap are both 5, so dashes start at 0, 10 and 20. The last starts right
    // at the line's end and is cut to nothing.
    EXPECT_EQ(dashes(g), (Dashes{{0, 5}, {10, 15}, {20, 20}}));
    g.clear();
    DrawTool::drawDotLine(&g, rt::Point{3, 0}, rt::Point{3, 0});
    EXPECT_EQ(dashes(g), (Dashes{{3, 3}}));
    g.clear();
    DrawTool::drawDotLine(&g, rt::Point{0, 0}, rt::Point{20, 0}, 4, 2, 9);
    // The last argument cuts the line at 9 instead of 20: the second dash starts at 4 + 2 = 6 and
    // would run to 10.
    EXPECT_EQ(dashes(g), (Dashes{{0, 4}, {6, 9}}));
    g.clear();
    // Neither a zero dash or gap nor a missing start draws anything; a null target is accepted
    // too. One check at the end covers the calls that share g.
    DrawTool::drawDotLine(&g, rt::Point{0, 0}, rt::Point{20, 0}, 0);
    DrawTool::drawDotLine(&g, rt::Point{0, 0}, rt::Point{20, 0}, 5, 0);
    DrawTool::drawDotLine(&g, std::nullopt, rt::Point{20, 0});
    DrawTool::drawDotLine(nullptr, rt::Point{0, 0}, rt::Point{20, 0});
    EXPECT_TRUE(g.empty());
}

TEST_F(PhysicsHelpers, APopupFilledOffStageKeepsTheDesignAreaUntilRefilled) {
    auto popup = std::make_shared<PopupWindow>();
    EXPECT_FALSE(popup->visible());
    popup->show();
    EXPECT_TRUE(popup->visible());
    // The area is centred on the popup's own origin, so its corner lies at minus half of 1024 by
    // 768.
    EXPECT_EQ(popup->graphics().bounds(false), (rt::Rectangle{-512, -384, 1024, 768}));
    stage->setSize(1200, 800);
    stage->addChild(popup);
    // Showing again on a 1200 by 800 stage keeps the first fill; reFill() is what reads the new
    // size and moves the corner to -600, -400.
    popup->show();
    EXPECT_EQ(popup->graphics().bounds(false), (rt::Rectangle{-512, -384, 1024, 768}));
    popup->reFill();
    EXPECT_EQ(popup->graphics().bounds(false), (rt::Rectangle{-600, -400, 1200, 800}));
    popup->hide();
    EXPECT_FALSE(popup->visible());
}

TEST(PhysicsEvents, ALabEventWithoutAParamCarriesNone) {
    qzPhysicsEvents::LabEvent plain(qzPhysicsEvents::LabEvent::SHOW_INFO);
    EXPECT_FALSE(plain.param.has_value());
    EXPECT_FALSE(plain.bubbles());
    qzPhysicsEvents::LabEvent carrying(qzPhysicsEvents::LabEvent::CHECK_DATA, 42);
    EXPECT_EQ(std::any_cast<int>(carrying.param), 42);
}

} // namespace
