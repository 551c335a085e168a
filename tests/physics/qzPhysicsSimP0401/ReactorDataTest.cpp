// The reactor's tables without a display: the texts of the info panel, the part buttons and the
// sequences of the rods.
#include "physics/qzPhysicsSimP0401/model/Edition.h"
#include "physics/qzPhysicsSimP0401/model/PartTable.h"
#include "physics/qzPhysicsSimP0401/model/PartTexts.h"
#include "physics/qzPhysicsSimP0401/model/RodsSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace qzPhysicsSimP0401;

namespace {

// Holds the part texts, the button table and the two rod sequences against values written out in
// the tests, with no stage or clock involved. Texts and buttons are tied by position: button i
// carries entry i, and the entry is the index of the text that a press on that button shows. The
// sequences are measured from their steps alone, before anything plays them.
TEST(ReactorTexts, EveryEntryHasATitleAndAnExplanationInBothEditions) {
    const std::array<std::string_view, PART_COUNT> english{
        "Reactor pressure vessel", "Control rods", "Moderator", "Fuel elements", "Coolant", "Pressurizer",
        "Steam generator",         "Turbine",      "Generator", "Condenser",     "Coolant", "Water pump"};
    const std::array<std::string_view, PART_COUNT> chinese{"反應堆壓力容器", "控制棒", "減速劑",   "燃料組件",
                                                           "冷卻劑",         "穩壓器", "蒸汽鍋爐", "渦輪機",
                                                           "發電機",         "凝結器", "冷卻劑",   "水泵"};
    // One set serves both editions, so a text copied to another part fails, and so does one left
    // identical in the two languages.
    std::set<std::string_view> infos;
    for (int i = 0; i < PART_COUNT; ++i) {
        SCOPED_TRACE(i);
        const PartText& part = PART_TEXTS[static_cast<std::size_t>(i)];
        EXPECT_EQ(titleOf(part, Edition::English), english[static_cast<std::size_t>(i)]);
        EXPECT_EQ(titleOf(part, Edition::Chinese), chinese[static_cast<std::size_t>(i)]);
        for (const auto edition : {Edition::English, Edition::Chinese}) {
            // size() counts bytes: a Chinese character like those above takes three in UTF-8, so
            // 31 bytes are little more than ten characters.
            EXPECT_GT(infoOf(part, edition).size(), 30u);
            EXPECT_TRUE(infos.insert(infoOf(part, edition)).second) << "each explanation is its own";
        }
    }
}

TEST(ReactorParts, EachButtonPassesItsOwnEntryAndWater1IsNone) {
    for (int i = 0; i < PART_COUNT; ++i)
        EXPECT_EQ(PART_BUTTONS[static_cast<std::size_t>(i)].entry, i);
    EXPECT_EQ(partButtonNamed("water1"), nullptr);
    ASSERT_TRUE(partButtonNamed("rods2"));
    EXPECT_EQ(partButtonNamed("rods2")->glowTarget, "rods");
    // Only the overlays vanish; only the pump takes its tube along.
    EXPECT_TRUE(fadeOutOf("w1a").toInvisible && fadeOutOf("w1b").toInvisible && fadeOutOf("p1c").toInvisible);
    EXPECT_FALSE(fadeOutOf("p2").toInvisible || fadeOutOf("wp1").toInvisible);
    EXPECT_TRUE(fadeOutOf("wp1").withTube);
    EXPECT_FALSE(fadeOutOf("wp2").withTube);
}

TEST(ReactorSequences, BothRunThirteenSecondsAndMoveTheRodsSixtySixPointsInSix) {
    for (const auto* steps : {&RODS_DOWN_STEPS, &RODS_UP_STEPS}) {
        double end = 0;
        // A sequence is as long as its latest step end, wherever that step stands in the table.
        for (const Step& s : *steps)
            end = std::max(end, s.to);
        EXPECT_EQ(end, 13);
        EXPECT_EQ((*steps)[0].change, Change::Y);
        EXPECT_EQ((*steps)[0].to - (*steps)[0].from, 6);
    }
    // y grows downwards, so the lowered rods have the greater value: 460 - 394 = 66.
    EXPECT_EQ(RODS_DOWN_Y - RODS_UP_Y, 66);
    // The flashlight fades out early when lowering and back in late when raising.
    EXPECT_EQ(RODS_DOWN_STEPS[3].from, 1);
    // Steps 0 and 3 are read by position, so reordering a table breaks these checks even with the
    // same steps in it.
    EXPECT_EQ(RODS_DOWN_STEPS[3].to, 7);
    EXPECT_EQ(RODS_UP_STEPS[3].from, 7);
    EXPECT_EQ(RODS_UP_STEPS[3].to, 13);
}

} // namespace
