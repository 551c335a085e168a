// Vector shapes of the library: SVG path data and fills.
#include "runtime/assets/NameSpace.h"
#include "runtime/assets/SvgPath.h"
#include "runtime/display/Shape.h"
#include "tests/runtime/assets/TestSupport.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Where an operation leaves the pen; a close leaves it at the subpath's start, given here.
Point endOf(const PathOp& op, Point start = {}) {
    return std::visit(
        [start](const auto& o) {
            // Close is answered with the given start, and if constexpr discards the other branch
            // for that type, so o.p is compiled only for operations that carry an end point.
            if constexpr (std::is_same_v<std::decay_t<decltype(o)>, gfx::Close>)
                return start;
            else
                return o.p;
        },
        op);
}

TEST(AssetsSvgPath, AbsoluteAndRelativeFormsAgree) {
    struct Case {
        const char* absolute;
        const char* relative;
    };
    // Each pair must parse to the same end points. In the first, the relative l is written once
    // and its second pair "0 10" is added to (10, 0), giving (10, 10). In the last, "-2.5.5"
    // splits into -2.5 and .5 at the second dot, and from x = 10 the relative -12.5 lands on the
    // same -2.5.
    const Case cases[] = {
        {"M0 0 L10 0 L10 10 Z", "m0 0 l10 0 0 10 z"},
        {"M5,5 H20 V30 H5", "m5,5 h15 v25 h-15"},
        {"M0 0 Q5 10 10 0 T20 0", "m0 0 q5 10 10 0 t10 0"},
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "m0 0 c0 10 10 10 10 0 s10 -10 10 0"},
        {"M1e1 0 L-2.5.5", "m10 0 l-12.5 .5"},
    };
    for (const Case& c : cases) {
        auto parsedA = parseSvgPath(c.absolute);
        auto parsedR = parseSvgPath(c.relative);
        ASSERT_TRUE(parsedA) << parsedA.error();
        ASSERT_TRUE(parsedR) << parsedR.error();
        const auto &a = *parsedA, &r = *parsedR;
        ASSERT_EQ(a.size(), r.size()) << c.absolute;
        // Only end points are compared, not control points. A Close yields the default origin on
        // both sides.
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(endOf(a[i]).x, endOf(r[i]).x, 1e-9) << c.absolute;
            EXPECT_NEAR(endOf(a[i]).y, endOf(r[i]).y, 1e-9) << c.absolute;
        }
    }
}

TEST(AssetsSvgPath, CubicsStayCubicOnlyZClosesAndBadDataIsRefused) {
    auto ops = parseSvgPath("M0 0 C0 10 10 10 10 0 S20 -10 20 0 L0 0");
    ASSERT_TRUE(ops) << ops.error();
    // One move, two cubics and one line: the S shorthand becomes a full CubicTo.
    ASSERT_EQ(ops->size(), 4u);
    auto* first = std::get_if<gfx::CubicTo>(&(*ops)[1]);
    auto* smooth = std::get_if<gfx::CubicTo>(&(*ops)[2]);
    ASSERT_TRUE(first && smooth);
    EXPECT_EQ(first->c2, (Point{10, 10}));
    // With the pen at (10, 0) and the last control at (10, 10), the mirror is 2 * (10, 0) - (10,
    // 10) = (10, -10).
    EXPECT_EQ(smooth->c1, (Point{10, -10})); // the last control mirrored about the current point
    EXPECT_TRUE(std::holds_alternative<gfx::LineTo>(ops->back())); // back at the start, yet open

    auto closed = parseSvgPath("M5 5 L10 5 L10 10 Z l1 1");
    ASSERT_TRUE(closed) << closed.error();
    ASSERT_EQ(closed->size(), 5u);
    EXPECT_TRUE(std::holds_alternative<gfx::Close>((*closed)[3]));
    EXPECT_EQ(endOf((*closed)[4]), (Point{6, 6})); // relative to the start that Z went back to

    // In order: no opening move, a command without operands, an unknown letter, an arc, numbers
    // straight after Z, and a number too large for a double. Each must give an error that tells
    // the position.
    for (const char* bad :
         {"L10 10", "M0 0 L", "M0 0 X5 5", "M0 0 A5 5 0 0 1 9 9", "M0 0 Z 5 5", "M0 0 L1e999 0"}) {
        auto refused = parseSvgPath(bad);
        ASSERT_FALSE(refused) << bad;
        EXPECT_NE(refused.error().find("at character"), std::string::npos) << refused.error();
    }
}

TEST(AssetsShape, ShapesCarryTheirFillsAndStrokes) {
    NameSpace ns;
    ASSERT_TRUE(ns.loadFolder(test::sampleFolder()).ok());
    auto track = ns.create<MovieClip>("Track");
    auto shape = std::dynamic_pointer_cast<Shape>(track->getChildAt(0));
    ASSERT_TRUE(shape);
    const gfx::BeginFill* fill = nullptr;
    // The loop runs to the end, so fill is the last BeginFill among the commands.
    for (const auto& c : shape->graphics().commands())
        if (auto* f = std::get_if<gfx::BeginFill>(&c)) fill = f;
    ASSERT_TRUE(fill);
    ASSERT_EQ(fill->style.kind, FillStyle::Kind::Gradient);
    EXPECT_EQ(fill->style.gradient.colors, (std::vector<uint32_t>{0xCCCCCC, 0x666666}));
    // Colours and alphas are parallel lists: 0xCCCCCC has alpha 1 and 0x666666 has 0.8.
    EXPECT_EQ(fill->style.gradient.alphas, (std::vector<double>{1, 0.8}));
    EXPECT_EQ(shape->graphics().bounds(false), (Rectangle{0, 0, 100, 4}));

    auto knob = ns.create<MovieClip>("Knob");
    EXPECT_EQ(knob->getBounds(knob.get()), (Rectangle{-0.5, -0.5, 21, 21}));
}

} // namespace
} // namespace rt
