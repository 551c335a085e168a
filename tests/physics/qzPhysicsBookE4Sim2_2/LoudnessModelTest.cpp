// The chart's arithmetic without a display: the value of a height and the plot test.
#include "physics/qzPhysicsBookE4Sim2_2/model/Loudness.h"

#include <gtest/gtest.h>

using namespace qzPhysicsBookE4Sim2_2;

TEST(LoudnessModel, ValueOfAHeightRoundsHalvesUpAndNeverGoesBelowZero) {
    struct Case {
        double y;
        unsigned value;
    };
    const Case cases[] = {
        {652.5, 0}, {257.5, 100}, {534, 30},
        {613, 10},  {573.5, 20},  {650.525, 1}, // 0.5000000000000058 units: a half, rounded up
        {650.6, 0}, {455, 50},    {700, 0},     // below the chart's bottom
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueOf(c.y), c.value) << "y " << c.y;
    EXPECT_EQ(RED_MIN_Y, 534);
    EXPECT_EQ(RED_MAX_Y, 613);
}

TEST(LoudnessModel, PlotIsReadyWhenNoShownBoxIsEmpty) {
    EXPECT_TRUE(plotReady({}));
    EXPECT_TRUE(plotReady({{true, false}, {false, true}}));
    EXPECT_FALSE(plotReady({{true, false}, {true, true}}));
}
