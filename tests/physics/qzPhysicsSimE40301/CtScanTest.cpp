// The CT scan's arithmetic and its picture: the scan angle and the ring's rotation towards the
// pointer, the column rule on hand-made drawings, what a drawing counts, the strips' directions on
// the picture, and the release of every strip's pixels.
#include "physics/qzPhysicsSimE40301/model/ScanMath.h"
#include "physics/qzPhysicsSimE40301/view/ScanResult.h"
#include "physics/qzPhysicsSimE40301/view/XRay.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace qzPhysicsSimE40301;

namespace {

constexpr double SIDE = 320;

uint32_t alphaOf(uint32_t argb) { return argb >> 24; }

// The alpha of every column of a strip, read in its top row, after checking each column is even.
std::vector<uint32_t> columnAlphas(const rt::BitmapData& strip) {
    std::vector<uint32_t> out;
    for (int x = 0; x < strip.width(); ++x) {
        const uint32_t top = strip.data()[x];
        for (int y = 1; y < strip.height(); ++y)
            EXPECT_EQ(strip.data()[static_cast<size_t>(y) * strip.width() + x], top) << "column " << x;
        out.push_back(alphaOf(top));
    }
    return out;
}

// A part clip with one frame: the shapes given, about its origin.
std::shared_ptr<rt::MovieClip> partOf(std::vector<std::shared_ptr<rt::Shape>> shapes) {
    auto clip = std::make_shared<rt::MovieClip>();
    for (auto& s : shapes)
        clip->addChild(s);
    return clip;
}

std::shared_ptr<rt::Shape> rectShape(uint32_t rgb, double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<rt::Shape> discShape(uint32_t rgb, double r) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    return s;
}

// A picture of side SIDE on a white square of art, constructed as the name space constructs it.
std::shared_ptr<ScanResult> picture() {
    auto result = std::make_shared<ScanResult>();
    result->addChild(rectShape(0xFFFFFF, 0, 0, SIDE, SIDE));
    result->onConstructed();
    return result;
}

TEST(CtScanMath, ScanAngleIsTheRotationInZeroTo359RoundedDown) {
    const struct {
        double rotation;
        int angle;
    } cases[] = {{0, 0},   {89.7, 89}, {-90, 270},  {-0.3, 359}, {359.99, 359},
                 {360, 0}, {180, 180}, {-180, 180}, {720.5, 0},  {NAN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(scanAngle(c.rotation), c.angle) << c.rotation;
}

TEST(CtScanMath, TheRingPointsFromThePartTowardsThePointer) {
    const struct {
        double dx, dy;
        int angle;
    } cases[] = {{100, 0, 90}, {-100, 0, 270}, {0, 100, 180}, {0, -100, 0}, {100, -100, 45}};
    for (const auto& c : cases)
        EXPECT_EQ(scanAngle(ringRotationToward(c.dx, c.dy)), c.angle) << c.dx << "," << c.dy;
}

TEST(CtScanMath, ColumnTransparencyAndOpacityFollowTheCountedPixels) {
    EXPECT_NEAR(columnTransparency(0, 0, 100, "cage"), 0.91, 1e-12);
    EXPECT_NEAR(columnTransparency(10, 0, 100, "skull"), 0.9601, 1e-4);
    EXPECT_NEAR(columnTransparency(10, 0, 100, "bone"), 0.9901, 1e-4);
    EXPECT_EQ(columnTransparency(25, 0, 100, "cage"), 1.0) << "capped at fully transparent";
    const struct {
        int black, grey;
        const char* label;
        int alpha;
    } cases[] = {{0, 0, "cage", 22},   {0, 0, "bone", 15}, {10, 0, "cage", 10}, {10, 0, "bone", 2},
                 {0, 50, "skull", 10}, {25, 0, "cage", 0}, {25, 0, "bone", 0},  {5, 25, "cage", 10}};
    for (const auto& c : cases)
        EXPECT_EQ(columnAlpha(c.black, c.grey, 100, c.label), c.alpha)
            << c.black << " " << c.grey << " " << c.label;
}

// A 100 x 100 drawing by hand: column 1 holds 10 black pixels, column 2 50 grey ones, column 3 25
// black ones, column 4 pixels that are nearly but not exactly the counted colours.
TEST(CtScanStrip, EachColumnIsFilledWithItsOpacityOverTheStripGrey) {
    rt::BitmapData drawing(100, 100, true, 0);
    drawing.fillRect({1, 0, 1, 10}, COUNTED_BLACK);
    drawing.fillRect({2, 20, 1, 50}, COUNTED_GREY);
    drawing.fillRect({3, 50, 1, 25}, COUNTED_BLACK);
    drawing.fillRect({4, 0, 1, 30}, 0xFF000001);
    drawing.fillRect({4, 30, 1, 30}, 0x80000000);
    drawing.fillRect({4, 60, 1, 30}, 0xFFB2B2B3);
    for (const char* label : {"cage", "bone"}) {
        const bool bone = std::string(label) == "bone";
        auto strip = ScanResult::stripOf(drawing, 100, label);
        ASSERT_EQ(strip->width(), 100);
        auto alphas = columnAlphas(*strip);
        EXPECT_EQ(alphas[0], bone ? 15u : 22u) << label;
        EXPECT_EQ(alphas[1], bone ? 2u : 10u) << label;
        EXPECT_EQ(alphas[2], bone ? 2u : 10u) << label;
        EXPECT_EQ(alphas[3], 0u) << label;
        EXPECT_EQ(alphas[4], alphas[0]) << label << ": other colours count nothing";
        EXPECT_EQ(strip->data()[0], rt::BitmapData::premultiply((alphas[0] << 24) | STRIP_RGB));
    }
}

// An antialiased black disc: its partly transparent edge pixels count nothing, so a column that
// only grazes the disc stays as faint as an empty one; a disc a shade off black counts nothing at all.
TEST(CtScanStrip, AntialiasedEdgesAndOtherColoursCountNothing) {
    auto drawing = ScanResult::drawPart(*partOf({discShape(0x000000, 20)}), 0, SIDE);
    int first = -1;
    for (int x = 0; x < drawing->width() && first < 0; ++x)
        for (int y = 0; y < drawing->height(); ++y)
            if (drawing->data()[static_cast<size_t>(y) * drawing->width() + x] != 0) {
                first = x;
                break;
            }
    ASSERT_GE(first, 0);
    bool graze = true;
    for (int y = 0; y < drawing->height(); ++y)
        graze = graze && drawing->data()[static_cast<size_t>(y) * drawing->width() + first] != COUNTED_BLACK;
    ASSERT_TRUE(graze) << "the first column holds edge pixels only";
    auto alphas = columnAlphas(*ScanResult::stripOf(*drawing, SIDE, "cage"));
    EXPECT_EQ(alphas[first], 22u);
    EXPECT_LT(alphas[SIDE / 2], 22u) << "the middle column meets the disc's flat fill";

    auto offBlack =
        ScanResult::drawPart(*partOf({discShape(0x010101, 20), discShape(0xB3B2B2, 10)}), 0, SIDE);
    for (uint32_t a : columnAlphas(*ScanResult::stripOf(*offBlack, SIDE, "cage")))
        EXPECT_EQ(a, 22u);
}

TEST(CtScanStrip, ThePartsPlaceScaleAndTurnOnTheScreenChangeNoScan) {
    auto part = partOf({rectShape(0x000000, -10, -60, 20, 120), rectShape(0xB2B2B2, -60, -10, 50, 20)});
    const auto before = ScanResult::drawPart(*part, 30, SIDE);
    part->setX(300);
    part->setY(-40);
    part->setScaleX(0.5);
    part->setScaleY(2);
    part->setRotation(70);
    const auto after = ScanResult::drawPart(*part, 30, SIDE);
    ASSERT_EQ(before->width(), after->width());
    EXPECT_TRUE(
        std::equal(before->data(), before->data() + before->width() * before->height(), after->data()));
}

// A vertical bar: the beam at 0 degrees runs along it (a clear vertical line through the middle of
// the picture); at 90 degrees it runs across it (faint rows through the bar's length only).
TEST(CtScanPicture, ABarScannedAt0And90DegreesLaysItsStripAlongTheBeam) {
    auto part = partOf({rectShape(0x000000, -5, -50, 10, 100)});
    auto alphaAt = [](ScanResult& result, int x, int y) {
        rt::BitmapData shot(static_cast<int>(SIDE), static_cast<int>(SIDE), true, 0);
        shot.draw(*result.imageContainer());
        return alphaOf(shot.getPixel32(x, y));
    };
    auto at0 = picture();
    at0->scan(*part, 0);
    EXPECT_EQ(alphaAt(*at0, 160, 10), 0u) << "the beam through the bar's length is absorbed";
    EXPECT_EQ(alphaAt(*at0, 10, 160), 22u);
    auto at90 = picture();
    at90->scan(*part, 90);
    EXPECT_EQ(at90->imageContainer()->getChildAt(0)->rotation(), 90);
    EXPECT_EQ(alphaAt(*at90, 160, 10), 22u) << "a row above the bar meets nothing";
    EXPECT_EQ(alphaAt(*at90, 10, 10), 22u);
    const uint32_t across = alphaAt(*at90, 10, 160);
    EXPECT_GT(across, 0u);
    EXPECT_LT(across, 22u) << "a row across the bar meets its width";
}

TEST(CtScanPicture, InitRemovesAndFreesEveryStripAndANewScanStartsAgain) {
    auto result = picture();
    EXPECT_EQ(result->paramA(), SIDE);
    result->init();
    EXPECT_EQ(result->imageContainer()->numChildren(), 0) << "init on an empty picture";
    auto part = partOf({rectShape(0x000000, -5, -50, 10, 100)});
    std::vector<std::shared_ptr<rt::BitmapData>> strips;
    for (int angle : {0, 45, 45}) {
        result->scan(*part, angle);
        auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            result->imageContainer()->getChildAt(result->imageContainer()->numChildren() - 1));
        ASSERT_TRUE(holder);
        auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(holder->getChildAt(0));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->x(), -SIDE / 2);
        EXPECT_EQ(holder->x(), SIDE / 2);
        strips.push_back(bitmap->bitmapData());
    }
    EXPECT_TRUE(result->imageContainer()->mask()) << "the strips' corners stay inside the square";
    result->init();
    EXPECT_EQ(result->imageContainer()->numChildren(), 0);
    for (const auto& strip : strips)
        EXPECT_EQ(strip->width(), 0) << "the pixels are freed";
    result->scan(*part, 10);
    EXPECT_EQ(result->imageContainer()->numChildren(), 1);
}

TEST(CtXRay, TwoFlashesUnder200MsApartEnd200MsAfterTheFirst) {
    rt::VirtualClock clock;
    rt::ClockScope scope{clock};
    auto ring = std::make_shared<XRay>();
    auto pan = std::make_shared<rt::Shape>();
    pan->setName("pan");
    ring->addChild(pan);
    ring->onConstructed();
    EXPECT_FALSE(pan->visible());
    EXPECT_TRUE(ring->buttonMode());
    EXPECT_FALSE(ring->mouseChildren());
    ring->scan();
    clock.advance(120);
    ring->scan();
    EXPECT_TRUE(pan->visible());
    clock.advance(80);
    EXPECT_FALSE(pan->visible()) << "the first call's delay hides the second flash";
    clock.advance(120); // the second call's delay runs out as well
    ring->scan();
    clock.advance(199);
    EXPECT_TRUE(pan->visible());
    clock.advance(1);
    EXPECT_FALSE(pan->visible());
    ring->scan();
    ring.reset();
    clock.advance(300);
    EXPECT_TRUE(pan->visible()) << "a dropped ring's delay never runs";
}

} // namespace
