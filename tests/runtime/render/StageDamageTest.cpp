// Partial redraws: after a change, the stage renderer draws only the damaged rectangles, and the
// frame it keeps is pixel for pixel the frame a full redraw makes.
#include "RenderTestSupport.h"

#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/PixelBuffer.h"
#include "runtime/render/StageDamage.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/text/TextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace rt {
namespace {

using test::rectShape;

// Timeline items that build coloured squares, for clips whose frames place different children.
class SquareItem : public TimelineItem {
public:
    // The source name is made from the colour alone, so two items of one colour share it wherever
    // they are placed.
    SquareItem(uint32_t color, double x)
        : m_color(color), m_x(x), m_source("square" + std::to_string(color)) {}
    std::shared_ptr<DisplayObject> create() const override { return rectShape(0, 0, 16, 16, m_color); }
    void place(DisplayObject& o) const override { o.setX(m_x); }
    const std::string& source() const override { return m_source; }
    // An item matches nothing but itself, so frames that hold different items count as different
    // placements even if colour and position agree.
    bool samePlacement(const TimelineItem& other) const override { return &other == this; }

private:
    uint32_t m_color;
    double m_x;
    std::string m_source;
};

// A stage with something of every kind the renderer treats apart.
struct DamageScene {
    // Members are built in this order and destroyed in reverse. The clock has to come before the
    // scope that uses it, and the scope before the stage and its objects, so that it is in force
    // for their whole life.
    VirtualClock clock;
    ClockScope scope{clock};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(240, 160);
    std::shared_ptr<Shape> mover = rectShape(0, 0, 20, 20, 0x2F6FB3);
    std::shared_ptr<Shape> glowing = rectShape(0, 0, 24, 24, 0xE07B1F);
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    std::shared_ptr<Shape> member = rectShape(0, 0, 18, 18, 0x2E8B57);
    std::shared_ptr<Sprite> masked = std::make_shared<Sprite>();
    std::shared_ptr<Shape> maskShape = rectShape(0, 0, 20, 20, 0);
    std::shared_ptr<Sprite> cached = std::make_shared<Sprite>();
    std::shared_ptr<TextField> text = std::make_shared<TextField>();
    std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>();
    std::shared_ptr<Shape> circle = std::make_shared<Shape>();

    DamageScene() {
        // An opaque background at index 0 covers the whole stage. The order of the children
        // matters: the reorder case moves the glowing square to index 1, directly above this one.
        stage->addChild(rectShape(0, 0, 240, 160, 0xF4F6F8));
        mover->setX(10);
        mover->setY(10);
        stage->addChild(mover);
        glowing->setX(60);
        glowing->setY(10);
        glowing->setFilters({GlowFilter{0x3B3F8F, 1, 6, 6, 2, 1, false, false}});
        stage->addChild(glowing);
        group->setX(110);
        group->setY(10);
        // The stretch makes 18-pixel members 22.5 wide, so an edge falls inside a pixel and damage
        // has to be rounded outwards to cover it.
        group->setScaleX(1.25);
        group->addChild(member);
        auto second = rectShape(24, 0, 18, 18, 0xC0392B);
        group->addChild(second);
        stage->addChild(group);
        masked->addChild(rectShape(0, 0, 40, 40, 0x8E44AD));
        masked->setX(170);
        masked->setY(10);
        // The mask lies five pixels inside the 40-pixel square it masks. Moving or removing it
        // therefore uncovers parts of the square that were not painted before.
        maskShape->setX(175);
        maskShape->setY(15);
        stage->addChild(maskShape);
        masked->setMask(maskShape);
        stage->addChild(masked);
        cached->addChild(rectShape(0, 0, 30, 30, 0x16A085));
        cached->setCacheAsBitmap(true);
        cached->setX(10);
        cached->setY(60);
        stage->addChild(cached);
        TextFormat f;
        f.font = "Noto Sans";
        f.size = 14;
        f.color = 0x1F2933;
        text->setDefaultTextFormat(f);
        text->setBox({0, 0, 100, 22});
        text->setText("Light bends");
        text->setX(60);
        text->setY(60);
        stage->addChild(text);
        auto timeline = std::make_shared<TimelineData>();
        auto red = std::make_shared<SquareItem>(0xC0392B, 0),
             blue = std::make_shared<SquareItem>(0x2F6FB3, 30);
        // The two frames hold different items, so going to frame 2 takes away the red square at 0
        // and brings in a blue one at 30.
        timeline->frames = {{{1, red}}, {{2, blue}}};
        clip->setTimeline(timeline);
        // Stopped, so that frames run by the clock do not move the clip on; it changes only where
        // a case asks for it.
        clip->stop();
        clip->setX(170);
        clip->setY(70);
        stage->addChild(clip);
        circle->graphics().lineStyle(2, 0x1F2933);
        circle->graphics().beginFill(0xF4C430);
        // Drawn around its own origin, so the object's position is the circle's centre, unlike the
        // squares, which start at their top left corner.
        circle->graphics().drawCircle(0, 0, 14);
        circle->setX(40);
        circle->setY(130);
        stage->addChild(circle);
    }
};

std::string pngOf(cairo_surface_t* s, const std::string& name) {
    // The stride goes to the encoder along with the size, because rows in a surface may be longer
    // than width times pixel size.
    PixelBuffer p = PixelBuffer::of(s);
    return test::scratchFile(name, encodePng(p.data, p.width, p.height, p.stride));
}

::testing::AssertionResult sameFrame(cairo_surface_t* partial, cairo_surface_t* full,
                                     const std::string& name) {
    // Pixels must be equal to the last bit, with no tolerance as for golden images. Sizes are
    // checked first, since the loops read both frames by the first one's size.
    PixelBuffer a = PixelBuffer::of(partial), b = PixelBuffer::of(full);
    if (a.width != b.width || a.height != b.height) return ::testing::AssertionFailure() << "sizes differ";
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            differ += a.row(y)[x] != b.row(y)[x];
    if (differ == 0) return ::testing::AssertionSuccess();
    // The pictures are written here, while the message is built, so a passing comparison leaves no
    // files.
    return ::testing::AssertionFailure()
           << differ << " pixels differ; see " << pngOf(partial, name + ".partial.png") << " and "
           << pngOf(full, name + ".full.png");
}

TEST(StageDamage, PartialRedrawPaintsWhatAFullRedrawPaints) {
    struct Case {
        const char* name;
        // Runs after the first render, so what it does is the only damage the second render finds.
        std::function<void(DamageScene&)> change;
    };
    const Case cases[] = {
        {"move", [](DamageScene& s) { s.mover->setX(30); }},
        {"hide", [](DamageScene& s) { s.mover->setVisible(false); }},
        {"alpha", [](DamageScene& s) { s.member->setAlpha(0.3); }},
        {"colour", [](DamageScene& s) { s.circle->setColorTransform(ColorTransform::solid(0x2E8B57)); }},
        {"filter grows",
         [](DamageScene& s) {
             // The new glow reaches further than the old, so the damage has to be measured with
             // the new filter; the shrinking case needs the old reach, to clear what was painted
             // there.
             s.glowing->setFilters({GlowFilter{0x3B3F8F, 1, 16, 16, 2, 2, false, false}});
         }},
        {"filter shrinks", [](DamageScene& s) { s.glowing->setFilters({}); }},
        {"mask moves", [](DamageScene& s) { s.maskShape->setX(190); }},
        {"mask removed", [](DamageScene& s) { s.masked->setMask(nullptr); }},
        {"reparent", [](DamageScene& s) { s.masked->addChild(s.member); }},
        {"container moves", [](DamageScene& s) { s.group->setY(40); }},
        {"child of a scaled container moves", [](DamageScene& s) { s.member->setY(40); }},
        {"rotation", [](DamageScene& s) { s.circle->setRotation(30); }},
        {"graphics redrawn",
         [](DamageScene& s) {
             // The circle with its outline reached 15 pixels each way; the new rectangle reaches
             // 20 sideways and 10 up and down. It is larger one way and smaller the other, so both
             // old and new bounds need repainting.
             s.circle->graphics().clear();
             s.circle->graphics().beginFill(0x8E44AD);
             s.circle->graphics().drawRect(-20, -10, 40, 20);
         }},
        {"text edit", [](DamageScene& s) { s.text->setText("Light bends at the surface of water"); }},
        {"frame change", [](DamageScene& s) { s.clip->gotoAndStop(2); }},
        {"cached content", [](DamageScene& s) { s.cached->getChildAt(0)->setX(8); }},
        {"reorder", [](DamageScene& s) { s.stage->setChildIndex(s.glowing, 1); }},
        {"child removed mid-frame",
         [](DamageScene& s) {
             // The removal happens while the frame event is running. The parent check keeps a
             // second frame from removing the member again.
             s.group->addEventListener(Event::ENTER_FRAME, [&s](Event&) {
                 if (s.member->parent()) s.group->removeChild(s.member);
             });
             // At 25 frames a second a frame lasts 40 milliseconds, so advancing by 41 passes one
             // frame boundary.
             s.stage->setFrameRate(25);
             s.clock.advance(41);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene and renderer for each case, so no change carries over and the partial count
        // starts at 0.
        DamageScene scene;
        StageRenderer tracking;
        tracking.render(*scene.stage);
        c.change(scene);
        cairo_surface_t* partial = tracking.render(*scene.stage);
        // Without this check the comparison below would prove little, since a renderer that redrew
        // everything would pass it too.
        EXPECT_EQ(tracking.partialRenderCount(), 1u) << c.name;
        // The damage is the change's neighbourhood, not the frame.
        double damaged = 0;
        // Overlapping rectangles would count twice, so the sum is never less than the area
        // covered. The limit is 0.4 * 38400 = 15360 pixels; moving the square from 10 to 30
        // touches about 40 * 20 = 800.
        for (const Rectangle& r : tracking.damage())
            damaged += r.width * r.height;
        EXPECT_LT(damaged, 0.4 * 240 * 160) << c.name;
        // A new renderer has no earlier frame to build on and paints everything. It comes after
        // the partial render because a second renderer takes over the stage's damage.
        StageRenderer fresh;
        EXPECT_TRUE(sameFrame(partial, fresh.render(*scene.stage), c.name)) << c.name;
    }
}

TEST(StageDamage, NothingChangedDrawsNothingAndAnotherReaderOrAFullQueueForcesAFullRedraw) {
    DamageScene scene;
    StageRenderer tracking;
    tracking.render(*scene.stage);
    ASSERT_EQ(tracking.damage().size(), 1u); // the first frame is all damage

    scene.mover->setX(10); // the same value: no change at all
    tracking.render(*scene.stage);
    // The damage list describes the latest call, so it is emptied even though nothing was drawn
    // and the count stays at 1.
    EXPECT_TRUE(tracking.damage().empty());
    EXPECT_EQ(tracking.renderCount(), 1u);

    // A second renderer of the same stage (a screenshot) takes over the stage's damage, so the first
    // cannot trust what it would be handed and draws everything.
    StageRenderer screenshot;
    screenshot.render(*scene.stage, 2);
    // This move comes after the screenshot, yet the first renderer still may not repaint just the
    // square: it cannot know what was taken in between.
    scene.mover->setX(40);
    tracking.render(*scene.stage);
    EXPECT_EQ(tracking.partialRenderCount(), 0u);
    // A full redraw is reported as one rectangle of the stage's size.
    EXPECT_EQ(tracking.damage(), (std::vector<Rectangle>{{0, 0, 240, 160}}));

    // More changes than the queue holds before anyone takes them: a full redraw instead.
    for (size_t i = 0; i <= Stage::kMostQueued; ++i)
        scene.stage->addChild(rectShape(double(i % 200), 100, 2, 2, 0x1F2933));
    // The loop runs up to and including the limit, one change more than fits. This renderer was
    // also the last to draw the stage, so the overflow is what keeps the partial count at 0.
    tracking.render(*scene.stage);
    EXPECT_EQ(tracking.partialRenderCount(), 0u);
    StageRenderer fresh;
    EXPECT_TRUE(sameFrame(tracking.frame(), fresh.render(*scene.stage), "overflow"));
}

TEST(StageDamage, AreasMergeIntoAFewWholePixelRectangles) {
    Rectangle frame{0, 0, 100, 100};
    // Overlapping ones join; far-apart ones stay apart until there are too many.
    auto merged = mergeAreas({{1.5, 1.5, 10, 10}, {5, 5, 10, 10}, {80, 80, 5, 5}}, frame, 4);
    // The first area runs from 1.5 to 11.5 and is rounded outwards to 1 and 12. Joined with 5 to
    // 15 it becomes 1 to 15, a width of 14. Rounding inwards would leave stale pixels at the
    // edges.
    EXPECT_EQ(merged, (std::vector<Rectangle>{{1, 1, 14, 14}, {80, 80, 5, 5}}));
    // None of the three overlap, but only two may remain. The two near ones join into 0 to 12,
    // which adds far less area than joining either with the distant one.
    auto few = mergeAreas({{0, 0, 2, 2}, {10, 0, 2, 2}, {90, 90, 2, 2}}, frame, 2);
    EXPECT_EQ(few, (std::vector<Rectangle>{{0, 0, 12, 2}, {90, 90, 2, 2}}));
    // Outside the frame is dropped, and a non-finite area damages everything.
    EXPECT_TRUE(mergeAreas({{200, 200, 5, 5}}, frame, 4).empty());
    // An infinite width cannot be rounded to pixels, and dropping the area could leave old content
    // on screen, so the whole frame is the answer.
    EXPECT_EQ(mergeAreas({{0, 0, std::numeric_limits<double>::infinity(), 5}}, frame, 4),
              (std::vector<Rectangle>{frame}));
}

} // namespace
} // namespace rt
