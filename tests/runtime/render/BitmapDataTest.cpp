// BitmapData: pixel access and its rounding, fills and copies, and exact flat fills through draw().
#include "RenderTestSupport.h"
#include "tests/support/DebugCapture.h"

#include "runtime/core/Debug.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace rt {
namespace {

using test::rectShape;

using test::DebugCapture;

// Pixels are checked here on two levels: direct access, fills and copies on a BitmapData, then
// shapes rasterised through draw() or the display tree. Colours are 0xAARRGGBB and are stored
// multiplied by their alpha, so what is read back can differ from what was written. Flat fills are
// held to exact colours, with tolerance only at a shape's edge and where alpha blends. The drawing
// tests compare against ColorTransform and Matrix results, so they check that the renderer agrees
// with those classes.
TEST(BitmapData, CreateFillsAndBadSizeGivesEmptyBitmap) {
    BitmapData opaque(3, 2, false, 0x12345678);
    EXPECT_EQ(opaque.width(), 3);
    EXPECT_EQ(opaque.rect(), (Rectangle{0, 0, 3, 2}));
    EXPECT_EQ(opaque.getPixel32(2, 1), 0xFF345678u); // an opaque bitmap ignores alpha
    EXPECT_EQ(opaque.getPixel(0, 0), 0x345678u);
    // Column 3 is one past the right edge. Reading outside gives 0, even on an opaque bitmap whose
    // own pixels have alpha 0xFF.
    EXPECT_EQ(opaque.getPixel32(3, 0), 0u);

    // 9000 x 2 is only 18,000 pixels, so there the length of a side counts; 8000 x 8000 has
    // shorter sides but 64,000,000 pixels.
    for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 5}, {-1, 5}, {9000, 2}, {8000, 8000}}) {
        DebugCapture capture;
        BitmapData bad(w, h);
        EXPECT_EQ(bad.width(), 0) << w << "x" << h;
        EXPECT_EQ(bad.height(), 0);
        // One refused size gives exactly one debug line, counted before the calls below touch the
        // empty bitmap.
        EXPECT_EQ(capture.lines().size(), 1u);
        bad.setPixel32(0, 0, 0xFFFFFFFF); // harmless on an empty bitmap
        bad.fillRect({0, 0, 5, 5}, 0);
        EXPECT_EQ(bad.getPixel32(0, 0), 0u);
    }
}

TEST(BitmapData, SetAndGetPixel32RoundThroughPremultipliedStorage) {
    struct Case {
        uint32_t written, read;
    };
    // Premultiplying keeps 8 bits of alpha x colour, so low alphas lose colour precision.
    const Case cases[] = {
        {0xFF123456, 0xFF123456}, {0x80FF0000, 0x80FF0000}, {0x40102030, 0x40102030},
        {0x02808080, 0x02808080}, {0x01FFFFFF, 0x01FFFFFF}, {0x01808080, 0x01FFFFFF},
        {0x00ABCDEF, 0x00000000}, {0x7F7F7F7F, 0x7F7E7E7E}, {0x0A0B0C0D, 0x0A00001A},
    };
    BitmapData b(2, 2);
    for (const auto& c : cases) {
        b.setPixel32(1, 1, c.written);
        EXPECT_EQ(b.getPixel32(1, 1), c.read) << std::hex << c.written;
    }
    BitmapData opaque(1, 1, false);
    // The alpha of 0 is dropped before the colour is stored; multiplied in, it would have turned
    // the red to black.
    opaque.setPixel32(0, 0, 0x00FF0000);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFFF0000u);
}

TEST(BitmapData, FillRectReplacesAndCopyPixelsClips) {
    BitmapData b(8, 8, true, 0xFFFF0000);
    b.fillRect({2, 2, 3, 3}, 0x00000000); // replaces, does not blend
    EXPECT_EQ(b.getPixel32(2, 2), 0u);
    EXPECT_EQ(b.getPixel32(4, 4), 0u);
    // The filled square covers 2 to 4 on both axes, so (5,5) is the first pixel beyond its corner.
    EXPECT_EQ(b.getPixel32(5, 5), 0xFFFF0000u);
    b.fillRect({-10, 6, 100, 100}, 0x800000FF); // clipped to the bitmap
    EXPECT_EQ(b.getPixel32(0, 7), 0x800000FFu);
    EXPECT_EQ(b.getPixel32(7, 6), 0x800000FFu);

    BitmapData src(4, 4, true, 0);
    src.setPixel32(0, 0, 0xFF00FF00);
    src.setPixel32(3, 3, 0x80112233);
    BitmapData dst(6, 6, true, 0xFFFFFFFF);
    dst.copyPixels(src, src.rect(), {3, 3}); // only the top-left 3 x 3 lands inside
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFF00FF00u);
    // A transparent source pixel replaces the white one: copyPixels() carries alpha over and does
    // not blend.
    EXPECT_EQ(dst.getPixel32(4, 4), 0u);
    EXPECT_EQ(dst.getPixel32(2, 2), 0xFFFFFFFFu);
    dst.copyPixels(src, {2, 2, 10, 10}, {-1, -1}); // source pixel (3,3) lands at (0,0)
    EXPECT_EQ(dst.getPixel32(0, 0), src.getPixel32(3, 3));
}

TEST(BitmapData, DisposeEmptiesAndChangesRedrawShownBitmaps) {
    auto data = BitmapData::create(4, 4);
    auto shown = std::make_shared<Bitmap>(data);
    uint64_t version = shown->changeVersion(), changes = FrameLoop::instance().changes();
    data->setPixel32(1, 1, 0xFF000000);
    EXPECT_GT(shown->changeVersion(), version);
    EXPECT_GT(FrameLoop::instance().changes(), changes);
    EXPECT_EQ(shown->width(), 4);

    data->dispose();
    EXPECT_EQ(data->width(), 0);
    EXPECT_EQ(data->getPixel32(1, 1), 0u);
    // Drawing into disposed data must do nothing, and the Bitmap that shows it follows it down to
    // width 0.
    data->draw(*rectShape(0, 0, 4, 4, 0xFF0000));
    EXPECT_EQ(shown->width(), 0);
}

// Whether the unit square of pixel (px, py) lies inside or well outside a square of half size h
// centred on the origin of the shape, given the inverse of the drawing matrix.
enum class Where { Inside, Outside, Edge };
// Maps the pixel back into the shape's own space. The square is convex, so four corners inside
// mean the whole pixel is inside. Otherwise the centre decides: with no scaling, h = 20 and a
// margin of 2, a centre at 22.5 is Outside and one at 20.5 is Edge, which is left unjudged because
// antialiasing may mix its colour.
Where classify(const Matrix& inverse, int px, int py, double h, double margin) {
    bool allIn = true;
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        Point p = inverse.transform({double(px + dx), double(py + dy)});
        if (std::abs(p.x) > h || std::abs(p.y) > h) allIn = false;
    }
    if (allIn) return Where::Inside;
    Point c = inverse.transform({px + 0.5, py + 0.5});
    return std::max(std::abs(c.x), std::abs(c.y)) > h + margin ? Where::Outside : Where::Edge;
}

TEST(BitmapData, FlatFillsUnderRotationAndScaleAreExactInsideAndUntouchedOutside) {
    struct Case {
        double sx, sy, rotation;
    };
    const Case cases[] = {{1, 1, 0}, {2.5, 2.5, 30}, {0.75, 1.5, -45}, {3, 3, 90}, {1.3, 2.2, 123}};
    auto square = rectShape(-20, -20, 40, 40, 0x3366CC);
    for (const auto& c : cases) {
        Matrix m = Matrix::compose(c.sx, c.sy, c.rotation, 120, 120);
        auto b = test::drawn(*square, 240, 240, 0xFFFFFFFF, m);
        Matrix inv = m.inverted();
        // Two drawn pixels expressed in the shape's units. The smaller scale gives the wider
        // margin: 0.8 at 2.5, about 2.67 at 0.75.
        double margin = 2 / std::min(c.sx, c.sy);
        int exact = 0, wrongInside = 0, wrongOutside = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 240; ++x) {
                uint32_t p = b->getPixel32(x, y);
                if (p == 0xFF3366CC) ++exact;
                Where w = classify(inv, x, y, 20, margin);
                if (w == Where::Inside && p != 0xFF3366CC) ++wrongInside;
                if (w == Where::Outside && p != 0xFFFFFFFF) ++wrongOutside;
            }
        }
        // The count covers the edge band that classify() leaves open. At scale 2.5 the area is 100
        // x 100 = 10,000 pixels, and up to one pixel per unit of the 400 long outline may be mixed
        // or gained.
        double area = 40 * c.sx * 40 * c.sy, perimeter = 2 * 40 * (c.sx + c.sy);
        EXPECT_EQ(wrongInside, 0) << c.rotation;
        EXPECT_EQ(wrongOutside, 0) << c.rotation;
        EXPECT_NEAR(exact, area, perimeter) << c.rotation;
    }
}

TEST(BitmapData, FlatFillUnderColourTransformIsExactlyTheTransformedColour) {
    ColorTransform ct;
    ct.redMultiplier = 0.5;
    ct.greenOffset = 100;
    ct.blueMultiplier = 3; // clamps at 255
    ct.redOffset = -7;
    auto square = rectShape(0, 0, 10, 10, 0x808080);
    uint32_t expected = ct.apply(0xFF808080);

    auto viaDraw = BitmapData::create(10, 10, false, 0);
    viaDraw->draw(*square, Matrix::rotation(0), ct);
    EXPECT_EQ(viaDraw->getPixel32(5, 5), expected);

    // The same through the tree: the shape's own transform under a parent's.
    auto parent = std::make_shared<Sprite>();
    auto child = rectShape(0, 0, 10, 10, 0x808080);
    parent->addChild(child);
    ColorTransform half;
    half.greenMultiplier = 0.5;
    child->setColorTransform(ct);
    parent->setColorTransform(half);
    auto viaTree = test::drawn(*test::held(parent), 10, 10, 0xFF000000);
    // The child's transform comes first and the parent's acts on its result. The order shows in
    // green: (128 + 100) x 0.5 is 114, while halving first would give 164.
    EXPECT_EQ(viaTree->getPixel32(5, 5), ct.concat(half).apply(0xFF808080));

    // Alpha blends over the background to within one step of rounding.
    child->setColorTransform({});
    parent->setColorTransform({});
    child->setAlpha(0.5);
    auto blended = test::drawn(*test::held(parent), 10, 10, 0xFFFFFFFF);
    uint32_t g = (blended->getPixel32(5, 5) >> 8) & 0xFF;
    // Green should be 64 + 127.5 = 191.5, so both 191 and 192 pass.
    EXPECT_NEAR(double(g), 0.5 * 0x80 + 0.5 * 255, 1.0);
}

} // namespace
} // namespace rt
