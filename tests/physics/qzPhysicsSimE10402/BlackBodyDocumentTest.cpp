// The black-body document built from its art in both editions on a stage with pointer input: the
// start state and its curve as drawn, the step buttons through the whole range and at its ends, a
// drag over the slider's whole travel, exactly one curve after many redraws, init(), and the
// sliders' range kept per edition.
#include "physics/qzPhysicsSimE10402/model/Planck.h"
#include "physics/qzPhysicsSimE10402/view/Main.h"
#include "physics/qzPhysicsSimE10402/view/Registration.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

using namespace qzPhysicsSimE10402;

namespace {

using namespace physicstest;

// The parameter is true for the Chinese edition and false for the English one. It selects the
// classes, the art folder and the package name together.
class BlackBodyDocument : public ::testing::TestWithParam<bool> {
protected:
    BlackBodyDocument() {
        rt::installStandardFactories(names);
        stage->addChild(host);
        registerClasses(names, GetParam());
        EXPECT_TRUE(names.loadFolder(std::string(BLACKBODY_ASSETS_DIR) + (GetParam() ? "/zh" : "/en")));
        doc = names.create<Main>(packageOf(GetParam()) + ".Main");
        if (doc) {
            host->addChild(doc);
            doc->init();
        }
    }
    // Clears the static pointer while names still exists, so nothing later reaches a destroyed
    // name space.
    ~BlackBodyDocument() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findDescendant(doc, name));
    }
    void click(const std::string& name) {
        auto o = part(name);
        ASSERT_TRUE(o) << name;
        clickCentre(input, *stage, *o);
    }
    std::string readoutText() const { return part<rt::TextField>("degreeTxt")->text(); }
    // The curves on the document: code-made containers.
    int curves() const {
        // Only direct children with the plain class name Sprite are counted. The parts from the
        // art carry other class names, so a curve left behind by a redraw would raise the count
        // above 1.
        int n = 0;
        for (const auto& child : doc->childList())
            n += child->className() == "Sprite" ? 1 : 0;
        return n;
    }
    const std::vector<rt::gfx::Command>& curve() const { return doc->pic()->graphics().commands(); }
    // Keeps the LineTo points and drops the line style and the MoveTo. It returns a copy that
    // stays valid when the curve is replaced.
    std::vector<rt::Point> curvePath() const {
        std::vector<rt::Point> points;
        for (const auto& c : curve())
            if (const auto* to = std::get_if<rt::gfx::LineTo>(&c)) points.push_back(to->p);
        return points;
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<Main> doc;
};

TEST_P(BlackBodyDocument, StartsAt6500WithItsCurveDrawnOnTop) {
    ASSERT_TRUE(doc);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    EXPECT_EQ(doc->BAR_NOW(), 6500);
    EXPECT_EQ(part<qzPhysicsUI::VScrollBar>("slider")->value(), 6500);
    EXPECT_EQ(readoutText(), "6500");
    EXPECT_EQ(part<rt::TextField>("degreeTxt")->getTextFormat().bold, true);
    ASSERT_TRUE(doc->pic());
    // Being last in the child list means being drawn over everything else.
    EXPECT_EQ(doc->childList().back().get(), doc->pic().get()) << "above the slider, buttons and readout";
    EXPECT_EQ(curves(), 1);

    const auto& commands = curve();
    // One SetLine and one MoveTo, then a LineTo for each sample from 1 to 1999 in steps of 3: 1998
    // / 3 + 1 = 667.
    ASSERT_EQ(commands.size(), 2u + 667u);
    const auto& line = std::get<rt::gfx::SetLine>(commands[0]).style;
    EXPECT_EQ(line.thickness, 2);
    EXPECT_EQ(line.color, 0u);
    EXPECT_EQ(line.alpha, 1);
    const rt::Point start = std::get<rt::gfx::MoveTo>(commands[1]).p;
    // The curve starts at the first sample, 0.205 right of the origin's x of 359.05, and at the
    // origin's height because that sample's value is 0.
    EXPECT_DOUBLE_EQ(start.x, 359.255);
    EXPECT_DOUBLE_EQ(start.y, 668.25);
    EXPECT_EQ(std::get<rt::gfx::LineTo>(commands[2]).p, start) << "a first segment of zero length";
    // Index 148 is sample 1 + 3 * 148 = 445, at x 359.05 + 445 * 0.205 = 450.275. Its height of
    // 48.95 is subtracted from 668.25, since y grows downwards on the stage.
    const rt::Point peak = std::get<rt::gfx::LineTo>(commands[2 + 148]).p;
    EXPECT_NEAR(peak.x, 450.275, 1e-9);
    EXPECT_NEAR(peak.y, 619.30, 0.005);
    EXPECT_NEAR(std::get<rt::gfx::LineTo>(commands.back()).p.x, 768.845, 1e-9);
}

TEST_P(BlackBodyDocument, EachStepPressMovesExactly25KAndStopsAtTheEnds) {
    ASSERT_TRUE(doc);
    // 140 presses down to 3000, then 280 up to 10000. ASSERT stops at the first wrong step, so one
    // error does not repeat through the rest of the range.
    for (double T = 6500; T > 3000; T -= 25) {
        click("desButton");
        ASSERT_EQ(doc->BAR_NOW(), T - 25);
    }
    click("desButton");
    EXPECT_EQ(doc->BAR_NOW(), 3000) << "minus stays at 3000";
    for (double T = 3000; T < 10000; T += 25) {
        click("addButton");
        ASSERT_EQ(doc->BAR_NOW(), T + 25);
        ASSERT_EQ(readoutText(), std::to_string(static_cast<int>(T + 25)));
    }
    const auto before = curvePath();
    // Holding the old curve keeps it alive, so the new one cannot reuse its address and the
    // comparison of pointers is sound.
    const auto shownBefore = doc->pic();
    click("addButton");
    EXPECT_EQ(doc->BAR_NOW(), 10000) << "plus stays at 10000";
    EXPECT_NE(doc->pic(), shownBefore) << "redrawn";
    EXPECT_EQ(curvePath(), before) << "the same curve";
    EXPECT_EQ(curves(), 1) << "one curve after 421 redraws";
}

TEST_P(BlackBodyDocument, ADragReadsOnlyMultiplesOf25FromBottomToTop) {
    ASSERT_TRUE(doc);
    auto knob = part("node");
    ASSERT_TRUE(knob);
    const auto k = knob->getBounds(stage.get());
    // 6500 is the middle of the range from 3000 to 10000, so the knob starts halfway and has the
    // same travel both ways.
    const double x = k.x + k.width / 2, y = k.y + k.height / 2;
    input.press(x, y);
    // Steps of 0.7 here and 1.3 on the way up do not line up with 25 K, so the pointer mostly
    // falls between two values. Multiples of 25 are exact in a double, so the remainder can be
    // compared with 0.
    for (double dy = 0; dy <= 260; dy += 0.7) {
        input.move(x, y + dy);
        ASSERT_EQ(std::fmod(doc->BAR_NOW(), 25), 0) << doc->BAR_NOW();
    }
    EXPECT_EQ(doc->BAR_NOW(), 3000) << "the bottom";
    for (double dy = 260; dy >= -260; dy -= 1.3) {
        input.move(x, y + dy);
        ASSERT_EQ(std::fmod(doc->BAR_NOW(), 25), 0) << doc->BAR_NOW();
        ASSERT_EQ(readoutText(), std::to_string(static_cast<int>(doc->BAR_NOW())));
    }
    input.release(x, y - 260);
    EXPECT_EQ(doc->BAR_NOW(), 10000) << "the top";
    EXPECT_EQ(curves(), 1);
}

TEST_P(BlackBodyDocument, InitBringsBack6500AndOneCurve) {
    ASSERT_TRUE(doc);
    // Twelve steps lead to 6800, well away from the start value.
    for (int i = 0; i < 12; ++i)
        click("addButton");
    doc->init();
    EXPECT_EQ(doc->BAR_NOW(), 6500);
    EXPECT_EQ(readoutText(), "6500");
    EXPECT_EQ(part<qzPhysicsUI::VScrollBar>("slider")->value(), 6500);
    EXPECT_EQ(curves(), 1);
    // One press after the second init() gives 6525. The step counts from the restored value, and
    // it would be 6550 if init() had attached the button's listener twice.
    click("addButton");
    EXPECT_EQ(doc->BAR_NOW(), 6525);
}

INSTANTIATE_TEST_SUITE_P(Editions, BlackBodyDocument, ::testing::Values(false, true),
                         [](const auto& chinese) { return chinese.param ? "Chinese" : "English"; });

// Sliders of one class share a range object, so setting it through one is seen by the other. Both
// editions live in one name space here, and the later init(0, 1) of the Chinese slider must leave
// the English maximum at 10000.
TEST(BlackBodyRegistration, EachEditionsSlidersShareARangeOfTheirOwn) {
    rt::NameSpace names;
    registerClasses(names, false);
    registerClasses(names, true);
    auto english = names.create<qzPhysicsUI::VScrollBar>("qzPhysicsSimE10402.VScrollBar");
    auto englishToo = names.create<qzPhysicsUI::VScrollBar>("qzPhysicsSimE10402.VScrollBar");
    auto chinese = names.create<qzPhysicsUI::VScrollBar>("qzPhysicsSimE10402_ce.VScrollBar");
    ASSERT_TRUE(english && englishToo && chinese);
    EXPECT_EQ(english->range(), englishToo->range());
    EXPECT_NE(english->range(), chinese->range());
    english->init(3000, 10000, 25);
    chinese->init(0, 1);
    EXPECT_EQ(englishToo->MAX_VALUE(), 10000);
    EXPECT_EQ(english->MAX_VALUE(), 10000);
    EXPECT_EQ(chinese->MAX_VALUE(), 1);
    // The name space is local to this test, so the static pointer to it is cleared before it goes
    // out of scope.
    qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr);
}

} // namespace
