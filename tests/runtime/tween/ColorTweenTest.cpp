// Tint, colour offsets, colour matrix and glow tweens.
#include "TweenTestSupport.h"

using namespace tweentest;
using rt::Prop;

namespace {

// Runs tweens on display objects and checks the colour transform and the filter list they leave.
// Tween times are in seconds, while the fixture's clock is moved by hand in milliseconds. Tint and
// offset tweens work on the colour transform; matrix and glow tweens work on a filter, which is
// added when it is missing and reused when it is there. Where two tweens want the same values, the
// later one takes those values and leaves the rest to the earlier one.
class TweenColor : public TweenFixture {
protected:
    // Gives the first glow in the list, or null when there is none. The tests ask again after
    // moving the clock and do not keep an older pointer.
    static const rt::GlowFilter* glowOf(const rt::DisplayObject& obj) {
        for (const auto& f : obj.filters())
            if (auto* g = std::get_if<rt::GlowFilter>(&f)) return g;
        return nullptr;
    }
    static const rt::ColorMatrixFilter* matrixOf(const rt::DisplayObject& obj) {
        for (const auto& f : obj.filters())
            if (auto* m = std::get_if<rt::ColorMatrixFilter>(&f)) return m;
        return nullptr;
    }
};

TEST_F(TweenColor, TintSetsMultipliersAndOffsetsAndLeavesAlphaToItsOwnTween) {
    auto water = box();
    rt::Tween::to(water, 12, rt::TweenVars{{Prop::Alpha, 0.9}}.tint(0x0099FF, 0.6));
    clock.advance(12000);
    const auto& ct = water->colorTransform();
    // Amount 0.6 keeps 1 - 0.6 = 0.4 of the object's own colour and adds 0.6 of the tint: green
    // 0x99 is 153 and gives 91.8, blue 255 gives 153, red gives 0.
    EXPECT_DOUBLE_EQ(ct.redMultiplier, 0.4);
    EXPECT_DOUBLE_EQ(ct.greenMultiplier, 0.4);
    EXPECT_DOUBLE_EQ(ct.blueMultiplier, 0.4);
    EXPECT_DOUBLE_EQ(ct.redOffset, 0);
    EXPECT_DOUBLE_EQ(ct.greenOffset, 91.8);
    EXPECT_DOUBLE_EQ(ct.blueOffset, 153);
    EXPECT_EQ(ct.alphaMultiplier, 1) << "the tint does not touch alpha";
    EXPECT_EQ(water->alpha(), 0.9);

    rt::Tween::to(water, 0.5, rt::TweenVars{}.tint(0x0099FF, 0));
    clock.advance(250);
    // Halfway through, part of the old tint must still show: it fades out and does not jump.
    EXPECT_GT(water->colorTransform().blueOffset, 0);
    clock.advance(250);
    EXPECT_TRUE(water->colorTransform().isIdentity()) << "amount 0 is no tint";
}

TEST_F(TweenColor, OffsetsTweenTakesOverOnlyTheOffsetsOfATint) {
    auto obj = box();
    rt::Tween::to(obj, 1, rt::TweenVars{}.tint(0xFFFFFF, 1), {.ease = rt::easing::linear});
    clock.advance(500);
    // Starts halfway through the tint and ends with it at 1,000 ms. The tint goes on taking the
    // multipliers to 0, but its offsets, bound for 255, must give way to 50.
    rt::Tween::to(obj, 0.5, rt::TweenVars{}.colorOffsets(50, 50, 50));
    clock.advance(500);
    const auto& ct = obj->colorTransform();
    EXPECT_EQ(ct.redMultiplier, 0) << "the tint keeps its multipliers";
    EXPECT_EQ(ct.redOffset, 50);
    EXPECT_EQ(ct.blueOffset, 50);
}

TEST_F(TweenColor, ColorMatrixTweensAddTheFilterAndReachTheirMatrix) {
    auto button = box();
    rt::Tween::to(button, 0, rt::TweenVars{}.colorMatrix(rt::ColorMatrixTo::colorize(0xEEEEEE, 1)));
    ASSERT_NE(matrixOf(*button), nullptr) << "time 0 takes effect at once";
    const auto& m = matrixOf(*button)->matrix;
    const double c = 0xEE / 255.0;
    // Rows have five entries. The grey value 0xEE scales the brightness weights by 238/255; index
    // 7 is row 1, column 2, the share of blue in the green output.
    EXPECT_DOUBLE_EQ(m[0], c * 0.3086);
    EXPECT_DOUBLE_EQ(m[1], c * 0.6094);
    EXPECT_DOUBLE_EQ(m[7], c * 0.0820);
    // Index 18 is alpha's own factor and index 4 the constant added to red, so alpha is kept and
    // nothing is added.
    EXPECT_EQ(m[18], 1);
    EXPECT_EQ(m[4], 0);

    const auto grey = rt::ColorMatrixTo::greyscale().matrix();
    // The green and blue rows must equal the red one, since equal outputs are what make a grey.
    for (int row = 1; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            EXPECT_DOUBLE_EQ(grey[row * 5 + col], grey[col]);

    rt::Tween::to(button, 0.3, rt::TweenVars{}.colorMatrix(rt::ColorMatrixTo::identity()));
    clock.advance(300);
    EXPECT_EQ(matrixOf(*button)->matrix, rt::ColorMatrixFilter{}.matrix);
    // The second tween works on the filter already there and leaves it in the list, even at
    // identity.
    EXPECT_EQ(button->filters().size(), 1u);
}

TEST_F(TweenColor, GlowIsAddedWhenMissingAnimatedAndRemovedWhenAsked) {
    auto part = box();
    rt::GlowTo glow{.color = 0xF8EF9F, .alpha = 0.8, .blurX = 10, .blurY = 10, .strength = 2, .quality = 3};
    rt::Tween::to(part, 0.1, rt::TweenVars{}.glow(glow).colorOffsets(50, 50, 50));
    ASSERT_NE(glowOf(*part), nullptr);
    EXPECT_EQ(glowOf(*part)->alpha, 0) << "a new glow starts invisible";
    // Quality has its target value before any time has passed, unlike alpha, which starts at 0.
    EXPECT_EQ(glowOf(*part)->quality, 3);
    clock.advance(100);
    const rt::GlowFilter* g = glowOf(*part);
    EXPECT_EQ(g->color, 0xF8EF9Fu);
    EXPECT_EQ(g->alpha, 0.8);
    EXPECT_EQ(g->blurX, 10);
    EXPECT_EQ(g->strength, 2);
    EXPECT_EQ(part->colorTransform().greenOffset, 50);

    // Names alpha alone, so the blur stays at 10 while the glow fades. The filter leaves the list
    // at 300 ms, when the tween ends, and is still there at 150.
    rt::Tween::to(part, 0.3, rt::TweenVars{}.glow({.alpha = 0, .removeAtEnd = true}));
    clock.advance(150);
    ASSERT_EQ(part->filters().size(), 1u) << "the existing glow is animated, not a second one";
    EXPECT_EQ(glowOf(*part)->blurX, 10);
    clock.advance(150);
    EXPECT_TRUE(part->filters().empty());
}

TEST_F(TweenColor, FadeOutAndGlowStartedTogetherEndLit) {
    auto part = box();
    rt::Tween::to(part, 0.3, rt::TweenVars{}.glow({.alpha = 0}).colorOffsets(0, 0, 0));
    // Takes the glow's alpha and the offsets from the tween before it. Otherwise that one, running
    // until 0.3 s, would pull them back to 0 after this one ends at 0.1 s.
    rt::Tween::to(part, 0.1,
                  rt::TweenVars{}.glow({.alpha = 0.8, .blurX = 10, .blurY = 10}).colorOffsets(50, 50, 50));
    clock.advance(1000);
    EXPECT_EQ(glowOf(*part)->alpha, 0.8);
    EXPECT_EQ(part->colorTransform().redOffset, 50);
}

TEST_F(TweenColor, OutOfRangeAmountsAreClampedWithADebugLine) {
    auto obj = box();
    // Amount 3 is cut to 1, a full tint: none of the object's own red is kept and the offset is
    // 255.
    rt::Tween::to(obj, 0, rt::TweenVars{}.tint(0xFF0000, 3));
    EXPECT_EQ(obj->colorTransform().redMultiplier, 0);
    EXPECT_EQ(obj->colorTransform().redOffset, 255);
    // An amount that is not a number counts as 0, which leaves the identity matrix.
    auto m = rt::ColorMatrixTo::colorize(0xFFFFFF, NAN).matrix();
    EXPECT_EQ(m, rt::ColorMatrixTo::identity().matrix());
    // One line for each of the two bad amounts.
    EXPECT_EQ(debug.lines().size(), 2u);
}

} // namespace
