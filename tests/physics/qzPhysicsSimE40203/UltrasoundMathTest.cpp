// The ultrasound module's arithmetic without a display: the boundary's shares and lengths, the
// arrow's percentage text, widths, head, shaft, label places and head corners.
#include "physics/qzPhysicsSimE40203/model/Media.h"
#include "physics/qzPhysicsSimE40203/view/myAS/ArrowMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

using namespace qzPhysicsSimE40203;

const Medium& row(unsigned i) { return MEDIUMS[i]; }

// Rows of MEDIUMS by index, with the percentage texts their boundary must give. Reversed pairs
// repeat the same texts, since swapping the media leaves the shares unchanged.
struct PairCase {
    unsigned upper, lower;
    const char* reflected;
    const char* transmitted;
};

TEST(UltrasoundBoundary, SharesOfTheTablesPairsInEitherOrder) {
    const PairCase cases[] = {
        {0, 1, "(99.88%)", "(0.12%)"}, // the start: air over body fat
        {0, 3, "(99.9%)", "(0.1%)"},    {3, 0, "(99.9%)", "(0.1%)"}, {1, 7, "(29.82%)", "(70.18%)"},
        {7, 1, "(29.82%)", "(70.18%)"}, {4, 5, "(0%)", "(100%)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(row(c.upper).english) + " over " + std::string(row(c.lower).english));
        const Outgoing out = outgoingOf(row(c.upper).impedance, row(c.lower).impedance, 200);
        EXPECT_EQ(arrow::percentText(out.reflected), c.reflected);
        EXPECT_EQ(arrow::percentText(out.transmitted), c.transmitted);
        EXPECT_DOUBLE_EQ(out.reflected + out.transmitted, 1);
        EXPECT_DOUBLE_EQ(out.transmittedLength, 160);
        // The reflected length does not grow with the share: it is 160 for any two different
        // impedances and 0 for equal ones. It is unsigned here, while the document's reflected
        // arrow carries it as -160.
        EXPECT_DOUBLE_EQ(out.reflectedLength, row(c.upper).impedance == row(c.lower).impedance ? 0 : 160);
    }
    // The squared ratio of difference to sum: (1.379589 / 1.380411)² = 0.998809. With both
    // impedances 0 this would be 0 / 0, so that case needs its own answer.
    EXPECT_NEAR(reflectedFraction(0.000411, 1.38), 0.998809, 1e-6);
    EXPECT_EQ(reflectedFraction(0, 0), 0) << "no impedance on either side reflects nothing, not NaN";
}

// A share with its text and the widths drawn for it. The wide shafts have a head base 1.5 times as
// wide; the minimum shaft of 1 has a base of 21.
struct PercentCase {
    double fraction;
    const char* text;
    double shaft;
    double headBase;
};

TEST(UltrasoundArrow, PercentGivesTextShaftAndHeadBase) {
    const PercentCase cases[] = {
        {1, "(100%)", 150, 225},
        {0, "(0%)", 1, 21},
        {0.998809, "(99.88%)", 149.82135, 224.732025},
        {0.001191, "(0.12%)", 1, 21},
        {0.999, "(99.9%)", 149.85, 224.775},
        {0.00125, "(0.13%)", 1, 21}, // halves go up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(arrow::percentText(c.fraction), c.text);
        // The width comes from the exact fraction, not from the rounded text: 0.998809 gives
        // 149.82135, where 99.88% would give 149.82.
        const auto widths = arrow::widthsFor(c.fraction * 150);
        EXPECT_NEAR(widths.shaft, c.shaft, 1e-9);
        EXPECT_NEAR(widths.headBase(), c.headBase, 1e-9);
    }
    EXPECT_EQ(arrow::widthsFor(-5).shaft, 1) << "a negative width is raised to 1";
}

TEST(UltrasoundArrow, HeadHeightIsHalfTheLengthWholeAndAtMost40) {
    // Half of 79 is 39.5 and the fraction is dropped, giving 39. The sign of the length does not
    // matter, and from 80 on the limit of 40 holds.
    const std::pair<double, int> cases[] = {{79, 39},   {80, 40}, {200, 40}, {-79, 39},
                                            {-160, 40}, {0, 0},   {1, 0}};
    for (const auto& [length, head] : cases)
        EXPECT_EQ(arrow::headHeight(length), head) << length;
}

TEST(UltrasoundArrow, ShaftStopsAtTheHeadsBaseAndIsNoneWhileTheArrowIsShorterThanItsHead) {
    // The head's height is taken off towards 0: 200 - 40 = 160 and -160 + 40 = -120. The flag is
    // true for the arrows with negative length. At 30 or -10 the head is taller than the arrow, so
    // the result is 0 rather than a shaft of the opposite sign.
    EXPECT_EQ(arrow::shaftExtent(200, 40, false), 160);
    EXPECT_EQ(arrow::shaftExtent(30, 40, false), 0);
    EXPECT_EQ(arrow::shaftExtent(-160, 40, true), -120);
    EXPECT_EQ(arrow::shaftExtent(-10, 40, true), 0);
    EXPECT_EQ(arrow::shaftExtent(0, 0, false), 0);
}

TEST(UltrasoundArrow, LabelsStandOverUnderOrBesideTheArrow) {
    const rt::Point start{280, 316}, end{280, 156};
    // The first point is the arrow's start and the second its tip. Labels above and below are
    // centred on the axis: 280 - 100 / 2 = 230.
    EXPECT_EQ(arrow::labelPlace(arrow::LabelPos::Top, {280, 116}, start, 100, 24, 20), (rt::Point{230, 62}));
    EXPECT_EQ(arrow::labelPlace(arrow::LabelPos::Bottom, start, {280, 476}, 100, 24, 20),
              (rt::Point{230, 486}));
    // A side label stands level with the tip. Raising the last argument from 20 to 50 moves it 30
    // further left, from 85 to 55; a text 200 wide would then begin at -45 and is held at 0.
    EXPECT_EQ(arrow::labelPlace(arrow::LabelPos::Left, start, end, 100, 24, 20), (rt::Point{85, 156}));
    EXPECT_EQ(arrow::labelPlace(arrow::LabelPos::Left, start, end, 100, 24, 50), (rt::Point{55, 156}));
    EXPECT_EQ(arrow::labelPlace(arrow::LabelPos::Left, start, end, 200, 24, 50), (rt::Point{0, 156}))
        << "a side label never begins left of 0";
}

TEST(UltrasoundArrow, LabelsFollowTheTipWhileDrawn) {
    const rt::Point start{280, 316};
    // A top label stands at the start, which does not move while the arrow grows, so there is no
    // new y to give.
    EXPECT_FALSE(arrow::labelYAt(arrow::LabelPos::Top, 200, {280, 116}, start));
    EXPECT_EQ(arrow::labelYAt(arrow::LabelPos::Bottom, 400, start, {280, 476}), 410);
    EXPECT_EQ(arrow::labelYAt(arrow::LabelPos::Left, 200, start, {280, 156}), 200);
    // A tip still at the start gives 316 - 65 = 251.
    EXPECT_EQ(arrow::labelYAt(arrow::LabelPos::Left, 316, start, start), 251) << "65 above a flat arrow";
}

TEST(UltrasoundArrow, HeadCornersStandOnABasePerpendicularToTheAxis) {
    // The base lies 40 back from the vertex towards the centre, at y = 100 - 40 = 60, and reaches
    // 225 / 2 = 112.5 to either side.
    auto corners = arrow::triangleCorners({0, 100}, {0, 0}, 40, 225);
    EXPECT_EQ(corners[0], (rt::Point{0, 100}));
    EXPECT_NEAR(corners[1].x, -112.5, 1e-9);
    EXPECT_NEAR(corners[1].y, 60, 1e-9);
    EXPECT_NEAR(corners[2].x, 112.5, 1e-9);
    EXPECT_NEAR(corners[2].y, 60, 1e-9);
    // Nearer than the head's height: the base stands at the centre.
    corners = arrow::triangleCorners({0, -10}, {0, 0}, 40, 20);
    EXPECT_NEAR(corners[1].y, 0, 1e-9);
    // Only the distance between the base corners is checked, so their order may change when the
    // arrow points the other way.
    EXPECT_NEAR(std::fabs(corners[1].x - corners[2].x), 20, 1e-9);
    // A vertex at the centre: no area, no NaN.
    corners = arrow::triangleCorners({5, 5}, {5, 5}, 15, 10);
    // Vertex and centre coincide, so there is no direction to normalise; dividing by the zero
    // distance would put NaN into the corners.
    for (const auto& p : corners)
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
}

} // namespace
