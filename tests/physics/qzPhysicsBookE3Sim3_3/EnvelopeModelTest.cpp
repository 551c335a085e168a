// The envelope's arithmetic without a display: the bar for the choices, the house's frame, the tab's
// lines, and the entries of both editions.
#include "physics/qzPhysicsBookE3Sim3_3/model/EntryTexts.h"
#include "physics/qzPhysicsBookE3Sim3_3/model/Envelope.h"

#include <gtest/gtest.h>

using namespace qzPhysicsBookE3Sim3_3;

namespace {

// Positions in the lists: wall 0 brick, 1 metal panel, 2 lightweight concrete, 3 wood; structure
// 0 single, 1 double, 2 triple; glass 0 clear, 1 low-e, 2 reflective, 3 tinted.
TEST(EnvelopeModel, TheBarIs400TimesTheFourFactorsRoundedHalfUp) {
    // The three numbers are positions counted from 0, and the expected width is a whole number.
    // The device takes a quarter off before rounding: double tinted glazing in a brick wall gives
    // 306, and with the device 306 * 0.75 = 229.5, which becomes 230. Cutting off the fraction
    // would give 229.
    struct Case {
        int wall, structure, glass;
        bool device;
        unsigned width;
    } cases[] = {
        {2, 0, 1, false, 208},                        // the starting choices
        {0, 0, 0, false, 400},                        // the widest
        {1, 2, 2, true, 13},                          // the narrowest: 13.284
        {0, 1, 1, true, 176},                         // 175.5
        {0, 1, 3, true, 230},                         // 229.5
        {0, 1, 3, false, 306}, {3, 2, 3, false, 167}, // 167.28
    };
    for (const auto& c : cases)
        EXPECT_EQ(barWidth(c.wall, c.structure, c.glass, c.device), c.width)
            << c.wall << " " << c.structure << " " << c.glass << " " << c.device;
}

TEST(EnvelopeModel, EveryChoiceStaysWithinTheBarsRange) {
    // Goes through all 4 * 3 * 4 * 2 = 96 combinations; the bounds are the narrowest and widest
    // bars of the test above.
    for (int m = 0; m < 4; ++m)
        for (int t = 0; t < 3; ++t)
            for (int g = 0; g < 4; ++g)
                for (bool d : {false, true}) {
                    unsigned w = barWidth(m, t, g, d);
                    EXPECT_GE(w, 13u);
                    EXPECT_LE(w, 400u);
                }
}

TEST(EnvelopeModel, AListWithoutAChoiceGivesNoBar) {
    // A position of -1 stands for no choice, and one past the end of a list counts the same. The
    // result 0 cannot be mistaken for a real bar, as those start at 13.
    EXPECT_EQ(barWidth(-1, 0, 1, false), 0u);
    EXPECT_EQ(barWidth(2, -1, 1, false), 0u);
    EXPECT_EQ(barWidth(2, 0, -1, true), 0u);
    EXPECT_EQ(barWidth(4, 0, 0, false), 0u);
    EXPECT_EQ(barWidth(0, 3, 0, false), 0u);
}

TEST(EnvelopeModel, TheHouseShowsTheGlassAndTheDevice) {
    // Here the glass counts from 1, unlike the positions barWidth takes. The device adds 4, so
    // glass 4 moves from frame 4 to 8. Without a glass from 1 to 4 there is no frame, device or
    // not.
    EXPECT_EQ(houseFrame(2, false), 2);
    EXPECT_EQ(houseFrame(4, true), 8);
    EXPECT_EQ(houseFrame(4, false), 4);
    EXPECT_EQ(houseFrame(1, true), 5);
    EXPECT_EQ(houseFrame(std::nullopt, true), std::nullopt);
    EXPECT_EQ(houseFrame(0, false), std::nullopt);
    EXPECT_EQ(houseFrame(5, false), std::nullopt);
}

TEST(EnvelopeModel, TheLinesFollowTheTab) {
    EXPECT_EQ(winLineFrame(WALL_TAG_TYPE), 1);
    EXPECT_EQ(winLineFrame(WIN_TAG_TYPE), 2);
    EXPECT_TRUE(showsLine1(WALL_TAG_TYPE));
    EXPECT_FALSE(showsLine1(WIN_TAG_TYPE));
}

TEST(EnvelopeModel, BothEditionsListTheSameEntriesInOrder) {
    for (auto kind : {ListKind::WallMaterial, ListKind::GlazingStructure, ListKind::GlassType}) {
        auto en = entriesOf(kind, Edition::English);
        auto zh = entriesOf(kind, Edition::Chinese);
        // Must be fatal: the loop below indexes both lists with the size of the English one.
        ASSERT_EQ(en.size(), zh.size());
        for (std::size_t i = 0; i < en.size(); ++i) {
            // An entry's data is its position plus 1, the same in both editions, so a choice means
            // the same whatever language its label is in.
            EXPECT_EQ(en[i].data, static_cast<int>(i) + 1);
            EXPECT_EQ(zh[i].data, en[i].data);
            EXPECT_NE(zh[i].label, en[i].label);
        }
    }
    // Each list needs as many entries as its table of factors, or a row would have no factor or a
    // factor no row.
    EXPECT_EQ(entriesOf(ListKind::WallMaterial, Edition::English).size(), M_SCORE_ARRAY.size());
    EXPECT_EQ(entriesOf(ListKind::GlazingStructure, Edition::English).size(), T_SCORE_ARRAY.size());
    EXPECT_EQ(entriesOf(ListKind::GlassType, Edition::English).size(), G_SCORE_ARRAY.size());
    EXPECT_EQ(entriesOf(ListKind::WallMaterial, Edition::English)[2].label,
              "Lightweight concrete wall (20 cm thick)");
    // The Chinese label carries font markup inside the text, so the comparison covers the tags
    // too.
    EXPECT_EQ(entriesOf(ListKind::WallMaterial, Edition::Chinese)[0].label,
              "磚牆<font face='Frutiger LT Std 45 Light'><b> (20 cm </b></font>厚"
              "<font face='Frutiger LT Std 45 Light'><b>)</b></font>");
}

TEST(EnvelopeModel, TheEditionsNameTheirAssets) {
    EXPECT_EQ(rowSymbolName(Edition::English), "qzPhysicsBookE3Sim3_3_ComboBox_Item");
    EXPECT_EQ(rowSymbolName(Edition::Chinese), "qzPhysicsBookE3Sim3_3_ComboBox_Item_ce");
    EXPECT_EQ(documentClassName(Edition::English), "qzPhysicsBookE3Sim3_3.Main");
    // The edition's suffix belongs to the package, before ".Main", while in the row symbol it
    // closes the whole name.
    EXPECT_EQ(documentClassName(Edition::Chinese), "qzPhysicsBookE3Sim3_3_ce.Main");
}

} // namespace
