// Renderer behaviour read back from pixels: masks, colour, bitmaps, hairlines, nine-slice, filters,
// frame reuse and cached layers, and bad drawing input.
#include "RenderTestSupport.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/PixelBuffer.h"
#include "runtime/render/StageRenderer.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rt {
namespace {

using test::drawn;
using test::held;
using test::rectShape;

// The mask is the square from 25 to 75 both ways, laid over a red and a green half that meet at x
// = 50. The samples fall left of the window, on each half inside it, and above it.
TEST(RenderMask, MaskShapesContentAndIsNotDrawnItself) {
    auto root = std::make_shared<Sprite>();
    auto content = std::make_shared<Sprite>();
    content->addChild(rectShape(0, 0, 50, 100, 0xFF0000));
    content->addChild(rectShape(50, 0, 50, 100, 0x00FF00));
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0x0000FF, 0.2); // the mask's colour and alpha do not matter
    mask->graphics().drawRect(25, 25, 50, 50);
    root->addChild(content);
    root->addChild(mask);
    content->setMask(mask);

    auto b = drawn(*root, 100, 100);
    EXPECT_EQ(b->getPixel32(10, 50), 0xFFFFFFFFu); // outside the mask
    EXPECT_EQ(b->getPixel32(30, 50), 0xFFFF0000u);
    EXPECT_EQ(b->getPixel32(70, 50), 0xFF00FF00u);
    EXPECT_EQ(b->getPixel32(50, 10), 0xFFFFFFFFu);
    // Just three colours may appear, so any trace of the mask's blue fails. This works because the
    // mask's edges and the red-green seam lie on whole pixels; a fractional edge would give
    // blended pixels and fail too.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            uint32_t p = b->getPixel32(x, y);
            ASSERT_TRUE(p == 0xFFFFFFFF || p == 0xFFFF0000 || p == 0xFF00FF00)
                << "mask drawn at " << x << "," << y;
        }

    // Moving the mask moves the window.
    mask->setX(-25);
    // The window now spans x from 0 to 50: column 10, white before, shows red, and column 70 has
    // fallen outside.
    b = drawn(*root, 100, 100);
    EXPECT_EQ(b->getPixel32(10, 50), 0xFFFF0000u);
    EXPECT_EQ(b->getPixel32(70, 50), 0xFFFFFFFFu);
}

// A mask of one fill clips in place; any other mask, or a faded masked object, goes through layers.
TEST(RenderMask, AOneFillMaskClipsWithoutALayerAndOtherMasksKeepTheirShape) {
    // layers is the exact layersDrawn count after one render by a new renderer. inside lists
    // pixels that must show the content, outside those that must stay the stage's white.
    struct Case {
        const char* name;
        void (*draw)(Graphics&);
        double alpha;
        uint64_t layers;
        std::vector<std::pair<int, int>> inside, outside;
    };
    const Case cases[] = {
        {"one rectangle",
         [](Graphics& g) {
             g.beginFill(0, 0.1);
             g.drawRect(20, 20, 40, 40);
         },
         1,
         0,
         {{25, 25}, {55, 55}},
         {{15, 40}, {65, 40}}},
        {"a frame with an even-odd hole",
         [](Graphics& g) {
             // Both rectangles belong to one fill, so a point inside both is crossed twice and
             // counts as outside: (50, 50) is a hole, while (20, 20) lies in the band between 10
             // and 30.
             g.beginFill(0);
             g.drawRect(10, 10, 80, 80);
             g.drawRect(30, 30, 40, 40);
         },
         1,
         0,
         {{20, 20}, {80, 50}},
         {{50, 50}, {5, 5}}},
        {"two fills",
         [](Graphics& g) {
             // The second beginFill starts a new fill, so the mask is two separate pieces. The
             // content shows in either one and not at (45, 45), between them.
             g.beginFill(0);
             g.drawRect(0, 0, 30, 30);
             g.beginFill(0);
             g.drawRect(60, 60, 30, 30);
         },
         1,
         1,
         {{10, 10}, {70, 70}},
         {{45, 45}}},
        {"a stroked outline",
         [](Graphics& g) {
             // The line is 10 thick and centred on the edge at x = 30, so it covers 25 to 35. (27,
             // 50) is therefore masked in although it is outside the fill, and (20, 50) is not.
             g.lineStyle(10, 0);
             g.beginFill(0);
             g.drawRect(30, 30, 40, 40);
         },
         1,
         1,
         {{27, 50}, {50, 50}},
         {{20, 50}}},
        {"one rectangle over faded content",
         [](Graphics& g) {
             // The same kind of mask as the first case, which needed no layer; the content's alpha
             // of 0.5 is what makes one necessary here.
             g.beginFill(0);
             g.drawRect(20, 20, 40, 40);
         },
         0.5,
         1,
         {{30, 30}},
         {{10, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stage = std::make_shared<Stage>(100, 100);
        auto content = std::make_shared<Sprite>();
        content->addChild(rectShape(0, 0, 100, 100, 0xFF0000));
        // The second red covers the first exactly, which tells the two ways of fading apart. At
        // alpha 0.5, faded one by one they would leave 255 * 0.25 = 64 of the white in green and
        // blue; faded together they leave about 127.
        content->addChild(rectShape(0, 0, 100, 100, 0xFF0000));
        content->setAlpha(c.alpha);
        auto mask = std::make_shared<Shape>();
        c.draw(mask->graphics());
        stage->addChild(content);
        stage->addChild(mask);
        content->setMask(mask);
        // A renderer for each case keeps the layer count to this one render.
        StageRenderer renderer;
        PixelBuffer frame = PixelBuffer::of(renderer.render(*stage));
        EXPECT_EQ(renderer.renderer().stats().layersDrawn, c.layers);
        // Faded as one, the two reds overlap at the object's own alpha.
        uint32_t red = c.alpha == 1 ? 0xFFFF0000u : frame.row(c.inside[0].second)[c.inside[0].first];
        // The exact blend depends on rounding, so the faded colour is read from the first inside
        // pixel and its blue byte checked against 127, give or take 2.
        if (c.alpha != 1) {
            EXPECT_NEAR(double(red & 0xFF), 127, 2) << "faded as a group";
        }
        for (auto [x, y] : c.inside)
            EXPECT_EQ(frame.row(y)[x], red) << "inside at " << x << "," << y;
        for (auto [x, y] : c.outside)
            EXPECT_EQ(frame.row(y)[x], 0xFFFFFFFFu) << "outside at " << x << "," << y;
    }
}

TEST(RenderColour, ContainerAlphaAppliesToEachChildAndTransformsClamp) {
    auto parent = std::make_shared<Sprite>();
    parent->addChild(rectShape(0, 0, 20, 10, 0x000000));
    parent->addChild(rectShape(10, 0, 20, 10, 0x000000));
    parent->setAlpha(0.5);
    // held() puts the parent under another sprite; drawn directly, its own alpha would be left
    // out. The squares cover 0 to 20 and 10 to 30, so x = 5 lies under one (255 to 128) and x = 15
    // under both (128 to 64).
    auto b = drawn(*held(parent), 30, 10);
    uint32_t single = b->getPixel32(5, 5) & 0xFF, overlap = b->getPixel32(15, 5) & 0xFF;
    EXPECT_NEAR(double(single), 128, 1);
    EXPECT_NEAR(double(overlap), 64, 1); // children are faded one by one, so overlaps show

    // Worked through for 0x102010: red 16 + 300 clamps to 255, green 32 - 300 clamps to 0, and
    // blue 16 * 10 = 160, which is 0xA0. Without the clamps a channel would wrap or spill into its
    // neighbour.
    ColorTransform over;
    over.redOffset = 300;
    over.greenOffset = -300;
    over.blueMultiplier = 10;
    auto shape = rectShape(0, 0, 10, 10, 0x102010);
    shape->setColorTransform(over);
    EXPECT_EQ(drawn(*held(shape), 10, 10, 0)->getPixel32(5, 5), 0xFFFF00A0u);
}

TEST(RenderBitmap, SmoothingOffKeepsExactPixelsAndOnBlends) {
    auto data = BitmapData::create(2, 1, false);
    data->setPixel32(0, 0, 0xFF000000);
    data->setPixel32(1, 0, 0xFFFFFFFF);
    auto bitmap = std::make_shared<Bitmap>(data);
    // Two source pixels become 20 by 10 device pixels, so the change from black to white falls
    // exactly between columns 9 and 10.
    bitmap->setScaleX(10);
    bitmap->setScaleY(10);
    auto root = held(bitmap);

    // The red background makes a leak visible: an edge pixel mixed with what lies behind the
    // bitmap would be neither black nor white.
    auto sharp = drawn(*root, 20, 10, 0xFFFF0000);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(sharp->getPixel32(x, 5), x < 10 ? 0xFF000000u : 0xFFFFFFFFu) << x;

    bitmap->setSmoothing(true);
    auto smooth = drawn(*root, 20, 10, 0xFFFF0000);
    // The centre of column 10 is 10.5, or 1.05 in the source, just past half-way between the pixel
    // centres 0.5 and 1.5. A plain linear blend gives about 255 * 0.55 = 140; the wide bounds
    // leave room for other smoothing kernels.
    uint32_t mid = smooth->getPixel32(10, 5) & 0xFF;
    EXPECT_GT(mid, 40u);
    EXPECT_LT(mid, 215u);
    EXPECT_EQ(smooth->getPixel32(0, 5), 0xFF000000u); // padded edges keep their colour
    EXPECT_EQ(smooth->getPixel32(19, 9), 0xFFFFFFFFu);

    // A colour transform on a bitmap goes through its pixels.
    bitmap->setSmoothing(false);
    // The sampled pixel is black in the source. Multiplying would leave it black, so green shows
    // that the colour was replaced.
    bitmap->setColorTransform(ColorTransform::solid(0x00FF00));
    EXPECT_EQ(drawn(*root, 20, 10)->getPixel32(3, 3), 0xFF00FF00u);
}

TEST(RenderGraphics, HairlineIsOneDevicePixelAtAnyScale) {
    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(0, 0x000000);
    // At scale 4, y = 2.625 lands on 10.5, the centre of device row 10, so a one-pixel line fills
    // that row and touches no other. On a row boundary it would spread over two rows at half
    // strength.
    line->graphics().moveTo(1, 2.625);
    line->graphics().lineTo(9, 2.625);
    auto b = drawn(*line, 40, 40, 0xFFFFFFFF, Matrix::scaling(4, 4));
    int rows = 0;
    // Any pixel that is not pure white counts, so a faint second row would fail as well.
    for (int y = 0; y < 40; ++y)
        rows += b->getPixel32(20, y) != 0xFFFFFFFF;
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(b->getPixel32(20, 10), 0xFF000000u);

    auto thick = std::make_shared<Shape>();
    // A thickness of 2 becomes 8 device pixels around y = 20, rows 16 to 23. Without caps the line
    // starts at x = 1 * 4 = 4; a round or square one would reach back over the sample at x = 2.
    thick->graphics().lineStyle(2, 0x000000, 1, CapsStyle::None);
    thick->graphics().moveTo(1, 5);
    thick->graphics().lineTo(9, 5);
    b = drawn(*thick, 40, 40, 0xFFFFFFFF, Matrix::scaling(4, 4));
    rows = 0;
    for (int y = 0; y < 40; ++y)
        rows += b->getPixel32(20, y) == 0xFF000000;
    EXPECT_EQ(rows, 8);                           // thickness scales
    EXPECT_EQ(b->getPixel32(2, 20), 0xFFFFFFFFu); // no cap before x = 4
}

TEST(RenderNineSlice, CornersKeepTheirSizeWhenScaled) {
    auto panel = std::make_shared<Shape>();
    auto& g = panel->graphics();
    g.beginFill(0x808080);
    g.drawRect(0, 0, 30, 30);
    g.endFill();
    // The black squares fill exactly the four corner cells that the grid below cuts off, so their
    // edges in the output show where the slices fall.
    for (auto [x, y] : {std::pair{0, 0}, {20, 0}, {0, 20}, {20, 20}}) {
        g.beginFill(0x000000);
        g.drawRect(x, y, 10, 10);
        g.endFill();
    }
    // The panel grows from 30 by 30 to 120 by 60. With 10-pixel corners the middle takes 10 to 110
    // across and 10 to 50 down, hence the pairs sampled on either side of those edges. Plain
    // scaling would stretch the left corners to x = 40.
    panel->setScale9Grid(Rectangle{10, 10, 10, 10});
    panel->setScaleX(4);
    panel->setScaleY(2);
    auto root = std::make_shared<Sprite>();
    root->addChild(panel);
    auto b = drawn(*root, 130, 70);
    EXPECT_EQ(b->getPixel32(9, 5), 0xFF000000u);
    EXPECT_EQ(b->getPixel32(10, 5), 0xFF808080u);
    EXPECT_EQ(b->getPixel32(109, 5), 0xFF808080u);
    EXPECT_EQ(b->getPixel32(110, 5), 0xFF000000u);
    EXPECT_EQ(b->getPixel32(119, 59), 0xFF000000u);
    EXPECT_EQ(b->getPixel32(120, 5), 0xFFFFFFFFu);
    EXPECT_EQ(b->getPixel32(5, 49), 0xFF808080u);
    EXPECT_EQ(b->getPixel32(5, 50), 0xFF000000u);
    EXPECT_EQ(b->getPixel32(60, 30), 0xFF808080u);
}

TEST(RenderFilters, GreyOutMatrixGlowReachAndBlur) {
    ColorMatrixFilter grey;
    // Each row of five makes one output channel from red, green, blue, alpha and a constant. The
    // first three rows are equal, which gives grey; their weights add up to 1, so white stays
    // white. The last row passes alpha through.
    grey.matrix = {0.3086, 0.6094, 0.0820, 0, 0, 0.3086, 0.6094, 0.0820, 0, 0,
                   0.3086, 0.6094, 0.0820, 0, 0, 0,      0,      0,      1, 0};
    auto red = rectShape(0, 0, 20, 20, 0xFF0000);
    red->setFilters({grey});
    EXPECT_EQ(drawn(*held(red), 20, 20, 0)->getPixel32(10, 10), 0xFF4F4F4Fu); // 0.3086 * 255 = 78.7

    auto glowing = std::make_shared<Sprite>();
    auto box = rectShape(20, 20, 20, 20, 0x0000FF);
    // The box covers 20 to 40 both ways. Column 18 is two pixels outside it, where the glow must
    // show; column 10 is ten pixels away, where it must have ended.
    box->setFilters({GlowFilter{0xFF0000, 1, 8, 8, 2, 1, false, false}});
    glowing->addChild(box);
    auto b = drawn(*glowing, 60, 60);
    EXPECT_EQ(b->getPixel32(30, 30), 0xFF0000FFu);
    uint32_t near = b->getPixel32(18, 30);
    EXPECT_EQ(near & 0xFF, (near >> 8) & 0xFF); // red over white: green and blue fall together
    EXPECT_LT((near >> 8) & 0xFF, 200u);
    EXPECT_EQ(b->getPixel32(10, 30), 0xFFFFFFFFu); // beyond the blur's reach

    // The seventh value turns the glow inward. Column 21, just inside the edge, gains red, while
    // the centre, ten pixels from the nearest edge, keeps its pure blue.
    box->setFilters({GlowFilter{0xFF0000, 1, 8, 8, 2, 1, true, false}});
    b = drawn(*glowing, 60, 60);
    EXPECT_EQ(b->getPixel32(18, 30), 0xFFFFFFFFu); // inner glow stays inside
    EXPECT_GT((b->getPixel32(21, 30) >> 16) & 0xFF, 0x80u);
    EXPECT_EQ(b->getPixel32(30, 30), 0xFF0000FFu);

    // The blur is 10 wide and 0 high. The samples lie four pixels left of the box and three above
    // it, so a blur that mixed up its axes would fail both.
    box->setFilters({BlurFilter{10, 0, 2}});
    b = drawn(*glowing, 60, 60);
    EXPECT_NE(b->getPixel32(16, 30), 0xFFFFFFFFu); // blurred sideways
    EXPECT_EQ(b->getPixel32(30, 17), 0xFFFFFFFFu); // but not up or down
}

TEST(RenderStage, UnchangedStageIsNotRenderedAgain) {
    VirtualClock clock;
    ClockScope scope(clock);
    auto stagePtr = std::make_shared<Stage>(64, 48);
    Stage& stage = *stagePtr;
    auto shape = rectShape(0, 0, 10, 10, 0x00FF00);
    stage.addChild(shape);
    StageRenderer renderer;
    cairo_surface_t* first = renderer.render(stage);
    EXPECT_EQ(renderer.renderCount(), 1u);
    EXPECT_EQ(cairo_image_surface_get_width(first), 64);
    // The clock is not advanced in this test, so the edits made here are the only changes. Two
    // more calls without one leave the count at 1.
    renderer.render(stage);
    renderer.render(stage);
    EXPECT_EQ(renderer.renderCount(), 1u);

    // The square moves from 0-10 to 20-30. Column 25 shows the new place painted and column 5 the
    // old one cleared.
    shape->setX(20);
    PixelBuffer frame = PixelBuffer::of(renderer.render(stage));
    EXPECT_EQ(renderer.renderCount(), 2u);
    EXPECT_EQ(frame.row(5)[25], 0xFF00FF00u);
    EXPECT_EQ(frame.row(5)[5], 0xFFFFFFFFu);

    // Nothing on the stage has changed, but a frame kept at scale 1 cannot serve scale 2, so this
    // renders again, 64 * 2 = 128 pixels wide.
    renderer.render(stage, 2);
    EXPECT_EQ(renderer.renderCount(), 3u);
    EXPECT_EQ(cairo_image_surface_get_width(renderer.frame()), 128);
}

TEST(RenderStage, CachedContainersAreReusedUntilTheyChange) {
    VirtualClock clock;
    ClockScope scope(clock);
    auto stagePtr = std::make_shared<Stage>(100, 100);
    Stage& stage = *stagePtr;
    auto cached = std::make_shared<Sprite>();
    auto inner = rectShape(0, 0, 30, 30, 0xFF0000);
    cached->addChild(inner);
    cached->setCacheAsBitmap(true);
    auto mover = rectShape(0, 0, 10, 10, 0x0000FF);
    mover->setX(50);
    stage.addChild(cached);
    stage.addChild(mover);

    StageRenderer renderer;
    renderer.render(stage);
    // layersDrawn and cacheHits run on from render to render, so the later checks read totals. The
    // cached sprite accounts for this first layer; the plain square needs none.
    EXPECT_EQ(renderer.renderer().stats().layersDrawn, 1u);
    mover->setX(70); // damage away from the cached layer leaves it alone
    renderer.render(stage);
    // The cached sprite covers 0 to 30. The earlier move damaged only columns 50 to 80, so the
    // layer was not needed; now the square covers 20 to 30, and the kept layer is used once, the
    // single cache hit.
    mover->setX(20); // damage over it composites the kept layer again
    renderer.render(stage);
    EXPECT_EQ(renderer.partialRenderCount(), 2u);
    EXPECT_EQ(renderer.renderer().stats().layersDrawn, 1u);
    EXPECT_EQ(renderer.renderer().stats().cacheHits, 1u);

    // The change is made to a child, not to the cached sprite itself, and must still make its
    // layer stale. Pixel (15, 15) is in the child and clear of the blue square, which ends at row
    // 10.
    inner->setColorTransform(ColorTransform::solid(0x00FF00));
    PixelBuffer frame = PixelBuffer::of(renderer.render(stage));
    EXPECT_EQ(renderer.renderer().stats().layersDrawn, 2u);
    EXPECT_EQ(frame.row(15)[15], 0xFF00FF00u);

    stage.removeChild(cached);
    renderer.render(stage);
    EXPECT_EQ(renderer.renderer().cachedLayerCount(), 0u); // layers of objects no longer drawn are dropped
}

TEST(RenderGraphics, BadDrawingInputIsSkippedWithoutBreakingLaterDrawing) {
    // Declared first, so that it catches messages both while the bad shapes are built and while
    // they are drawn.
    test::DebugCapture debug;
    auto root = std::make_shared<Sprite>();
    auto bad = std::make_shared<Shape>();
    double nan = std::numeric_limits<double>::quiet_NaN();
    // An all-zero matrix squeezes the gradient into a point and has no inverse, so positions
    // cannot be mapped back to colours.
    bad->graphics().beginGradientFill(GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255},
                                      Matrix{0, 0, 0, 0, 0, 0});
    bad->graphics().drawRect(0, 0, 10, 10);
    bad->graphics().endFill();
    bad->graphics().beginGradientFill(GradientType::Radial, {}, {}, {});
    // The NaN point falls between a fill without colours and a good rectangle, so it must neither
    // end up in the path nor upset what follows.
    bad->graphics().lineTo(nan, 3);
    bad->graphics().drawRect(10, 0, 10, 10);
    bad->graphics().endFill();
    auto flat = rectShape(0, 0, 5, 5, 0);
    // A scale of 0 also has no inverse. Cairo puts a context given such a matrix into an error
    // state that silently stops its later drawing, so the green square added last shows whether
    // that was avoided.
    flat->setScaleX(0);
    root->addChild(bad);
    root->addChild(flat);
    root->addChild(rectShape(20, 0, 10, 10, 0x00FF00));

    auto b = drawn(*root, 30, 10);
    EXPECT_EQ(b->getPixel32(5, 5), 0xFF0000FFu);  // a collapsed gradient shows its last colour
    EXPECT_EQ(b->getPixel32(15, 5), 0xFFFFFFFFu); // a gradient without colours is not drawn
    EXPECT_EQ(b->getPixel32(25, 5), 0xFF00FF00u); // and drawing goes on
    EXPECT_GE(debug.lines().size(), 1u);
}

} // namespace
} // namespace rt
