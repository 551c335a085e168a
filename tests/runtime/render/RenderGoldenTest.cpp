// Golden images of whole scenes: shapes and gradients, colour, filters, masks, nine-slice, bitmaps.
#include "RenderTestSupport.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

#include <gtest/gtest.h>

#include <numbers>

namespace rt {
namespace {

using test::matchesGolden;
using test::rectShape;

// Moves the shape it is given, not a copy, and hands it back so that it can be placed inside an
// addChild call.
std::shared_ptr<Shape> at(std::shared_ptr<Shape> s, double x, double y) {
    s->setX(x);
    s->setY(y);
    return s;
}

TEST(RenderGolden, ShapesAndGradients) {
    auto root = std::make_shared<Sprite>();
    auto linear = std::make_shared<Shape>();
    // The positions run from 0 to 255, so 128 puts the middle colour half-way, and the box has the
    // shape's own size, so the gradient spans it once.
    linear->graphics().beginGradientFill(GradientType::Linear, {0xE07B1F, 0x2F6FB3, 0x2E8B57}, {1, 1, 1},
                                         {0, 128, 255}, Gradient::box(100, 60));
    linear->graphics().drawRoundRect(0, 0, 100, 60, 12);
    root->addChild(at(linear, 10, 10));

    auto radial = std::make_shared<Shape>();
    // The circle is drawn around its own origin, so the gradient box is shifted by -40 to run from
    // -40 to 40 and match the radius.
    radial->graphics().beginGradientFill(GradientType::Radial, {0xFFFFFF, 0x3B3F8F}, {1, 1}, {0, 255},
                                         Gradient::box(80, 80, 0, -40, -40), SpreadMethod::Pad, 0.6);
    radial->graphics().drawCircle(0, 0, 40);
    root->addChild(at(radial, 170, 40));

    auto reflect = std::make_shared<Shape>();
    // The box is 20 wide in a 60-pixel square, so the gradient runs out and Reflect has to carry
    // it on, back and forth. The white end is half transparent and lets the background through.
    reflect->graphics().beginGradientFill(GradientType::Linear, {0x000000, 0xFFFFFF}, {1, 0.5}, {0, 255},
                                          Gradient::box(20, 60, std::numbers::pi / 4), SpreadMethod::Reflect);
    reflect->graphics().drawRect(0, 0, 60, 60);
    root->addChild(at(reflect, 220, 10));

    // An even-odd star with a curved, stroked outline and mitred corners.
    auto star = std::make_shared<Shape>();
    auto& g = star->graphics();
    // A five-pointed star has tips of 36 degrees, where a mitre is 1 / sin(18) = 3.2 times the
    // line width. That is under the limit of 4, so the tips stay sharp; a limit below 3.2 would
    // cut them off.
    g.lineStyle(3, 0x1F2933, 1, CapsStyle::Round, JointStyle::Miter, 4);
    g.beginFill(0xF4C430);
    for (int i = 0; i < 5; ++i) {
        // Starting at the top, each step turns 144 degrees and so skips a corner of the pentagon.
        // The lines cross, the middle is enclosed twice, and the even-odd rule leaves it empty.
        double a = -std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        double x = 40 + 35 * std::cos(a), y = 40 + 35 * std::sin(a);
        i == 0 ? g.moveTo(x, y) : g.lineTo(x, y);
    }
    g.closePath();
    g.endFill();
    // The fill has ended, so these are open lines, each run with its own width, caps and joints.
    // The last has width 0, a hairline.
    g.lineStyle(2, 0xC0392B, 1, CapsStyle::None, JointStyle::Bevel);
    g.moveTo(0, 90);
    g.curveTo(40, 60, 80, 90);
    g.lineStyle(6, 0x2E8B57, 0.7, CapsStyle::Square, JointStyle::Round);
    g.moveTo(0, 105);
    g.lineTo(40, 100);
    g.lineTo(80, 110);
    g.lineStyle(0, 0x000000);
    g.moveTo(0, 118);
    g.lineTo(80, 118);
    root->addChild(at(star, 10, 80));

    // Two rectangles in one fill: the even-odd rule cuts the inner one out.
    auto frame = std::make_shared<Shape>();
    frame->graphics().beginFill(0x2F6FB3, 0.8);
    frame->graphics().drawRect(0, 0, 60, 60);
    frame->graphics().drawRect(15, 15, 30, 30);
    frame->graphics().endFill();
    // The turn puts the edges of the frame and its hole off the pixel grid, so both are drawn with
    // smoothed edges.
    frame->setRotation(15);
    root->addChild(at(frame, 120, 100));

    auto cubic = std::make_shared<Shape>();
    cubic->graphics().lineStyle(4, 0x3B3F8F);
    // No endFill follows, so this also covers a fill still open when the shape is drawn. The
    // outline straddles the edge, and its inner half lies over the half-transparent fill.
    cubic->graphics().beginFill(0xE07B1F, 0.5);
    cubic->graphics().drawEllipse(0, 0, 70, 40);
    root->addChild(at(cubic, 210, 120));

    // The root has no transform or colour of its own, so it can be drawn directly without losing
    // anything. The background is opaque, and see-through parts blend with it.
    auto b = BitmapData::create(300, 200, true, 0xFFF4F6F8);
    b->draw(*root);
    EXPECT_TRUE(matchesGolden(*b, "shapes_gradients"));
}

// Drawn from its top left corner, with a white disc at the centre. The disc gives colour
// transforms and filters a second colour and an inner edge to work on.
std::shared_ptr<Sprite> badge(uint32_t color) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawRoundRect(0, 0, 60, 40, 12);
    s->graphics().endFill();
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawCircle(30, 20, 10);
    s->graphics().endFill();
    return s;
}

TEST(RenderGolden, ColourTransformAndGreyOut) {
    auto root = std::make_shared<Sprite>();
    const uint32_t colours[] = {0x2F6FB3, 0x2E8B57, 0xE07B1F};
    // One column for each colour, 70 pixels apart, with the plain badge above its tinted and
    // greyed versions.
    for (int i = 0; i < 3; ++i) {
        auto plain = badge(colours[i]);
        plain->setX(10 + i * 70);
        plain->setY(10);
        root->addChild(plain);

        auto tinted = badge(colours[i]);
        // For 0x2F6FB3, red 47 halves to about 24, green 111 stays, and blue 179 + 80 = 259 clamps
        // to 255. The result is then three quarters opaque.
        ColorTransform ct;
        ct.redMultiplier = 0.5;
        ct.blueOffset = 80;
        ct.alphaMultiplier = 0.75;
        tinted->setColorTransform(ct);
        tinted->setX(10 + i * 70);
        tinted->setY(60);
        root->addChild(tinted);

        auto greyed = badge(colours[i]);
        // The same blue turns into one level in all three channels: 0.3086 * 47 + 0.6094 * 111 +
        // 0.0820 * 179 = 97.
        ColorMatrixFilter grey;
        grey.matrix = {0.3086, 0.6094, 0.0820, 0, 0, 0.3086, 0.6094, 0.0820, 0, 0,
                       0.3086, 0.6094, 0.0820, 0, 0, 0,      0,      0,      1, 0};
        greyed->setFilters({grey});
        greyed->setX(10 + i * 70);
        greyed->setY(110);
        root->addChild(greyed);
    }
    auto b = BitmapData::create(230, 160, true, 0xFFF4F6F8);
    b->draw(*root);
    EXPECT_TRUE(matchesGolden(*b, "colour_greyout"));
}

TEST(RenderGolden, GlowAndBlur) {
    auto root = std::make_shared<Sprite>();
    // The first two entries differ in their sixth value alone, so side by side they show what it
    // does. The third glows inward, and the fourth differs from the outer ones in its last flag.
    const GlowFilter glows[] = {
        {0xE07B1F, 1, 10, 10, 2, 1, false, false},
        {0xE07B1F, 1, 10, 10, 2, 3, false, false},
        {0xFFFFFF, 1, 12, 12, 2, 2, true, false},
        {0xE07B1F, 1, 8, 8, 3, 2, false, true},
    };
    // Badges are 60 wide and 90 apart, which leaves 30 pixels for the glows between neighbours.
    for (int i = 0; i < 4; ++i) {
        auto s = badge(0x2F6FB3);
        s->setFilters({glows[i]});
        s->setX(20 + i * 90);
        s->setY(20);
        root->addChild(s);
    }
    auto blurred = badge(0x2E8B57);
    blurred->setFilters({BlurFilter{12, 4, 2}});
    blurred->setX(20);
    blurred->setY(90);
    root->addChild(blurred);
    auto both = badge(0x3B3F8F);
    // Filters work in list order, so the glow forms around the blurred badge; the other way round,
    // the glow would be blurred too. The 0.6 set on the object fades the result, apart from the
    // glow's own 0.6.
    both->setFilters({BlurFilter{3, 3, 1}, GlowFilter{0x000000, 0.6, 6, 6, 1, 2, false, false}});
    both->setX(110);
    both->setY(90);
    both->setAlpha(0.6);
    root->addChild(both);

    auto b = BitmapData::create(380, 150, true, 0xFFF4F6F8);
    b->draw(*root);
    EXPECT_TRUE(matchesGolden(*b, "glow_blur"));
}

TEST(RenderGolden, Masks) {
    auto root = std::make_shared<Sprite>();
    auto stripes = std::make_shared<Sprite>();
    for (int i = 0; i < 8; ++i)
        stripes->addChild(at(rectShape(0, 0, 15, 120, i % 2 ? 0x2F6FB3 : 0xE07B1F), i * 15, 0));
    stripes->setX(10);
    stripes->setY(10);
    // The mask is a sibling of the stripes, not a child, so it needs the same offset of 10 to sit
    // at their centre. The stripes are 8 * 15 = 120 wide, and the circle takes 10 to 110 of that.
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0);
    circle->graphics().drawCircle(60, 60, 50);
    circle->setX(10);
    circle->setY(10);
    root->addChild(stripes);
    root->addChild(circle);
    stripes->setMask(circle);

    // A rotated container masked by a container of two shapes, itself rotated.
    auto panel = badge(0x2E8B57);
    // The 60 by 40 badge becomes 120 by 120 and is then turned, so the mask has to be placed in a
    // space that differs from the panel's own.
    panel->setScaleX(2);
    panel->setScaleY(3);
    panel->setRotation(10);
    panel->setX(150);
    panel->setY(10);
    auto holes = std::make_shared<Sprite>();
    auto a = std::make_shared<Shape>();
    a->graphics().beginFill(0);
    a->graphics().drawEllipse(0, 0, 90, 50);
    auto c = rectShape(20, 60, 70, 50, 0);
    // The turn is about the shape's origin, not the rectangle's middle, so it swings up to the
    // right and overlaps the ellipse. The mask is the two together.
    c->setRotation(-20);
    holes->addChild(a);
    holes->addChild(c);
    holes->setX(160);
    holes->setY(20);
    // This mask is added before the object it masks, the circle above after; the outcome must not
    // depend on that order.
    root->addChild(holes);
    panel->setMask(holes);
    root->addChild(panel);

    auto b = BitmapData::create(290, 140, true, 0xFFF4F6F8);
    b->draw(*root);
    EXPECT_TRUE(matchesGolden(*b, "masks"));
}

TEST(RenderGolden, NineSlice) {
    auto root = std::make_shared<Sprite>();
    auto make = [&](double sx, double sy, double x, double y, bool grid) {
        auto s = std::make_shared<Sprite>();
        s->graphics().lineStyle(1, 0x1F2933);
        s->graphics().beginFill(0x2F6FB3);
        s->graphics().drawRoundRect(0, 0, 40, 40, 16);
        s->graphics().endFill();
        // Drops the outline before the dots are drawn. They reach from 3 to 9 and from 31 to 37,
        // inside two opposite corner cells, so with the grid they should stay round at larger
        // scales.
        s->graphics().lineStyle();
        s->graphics().beginFill(0xFFFFFF);
        s->graphics().drawCircle(6, 6, 3);
        s->graphics().drawCircle(34, 34, 3);
        s->graphics().endFill();
        if (grid) s->setScale9Grid(Rectangle{10, 10, 20, 20});
        s->setScaleX(sx);
        s->setScaleY(sy);
        s->setX(x);
        s->setY(y);
        root->addChild(s);
    };
    make(1, 1, 10, 10, true);
    // The same stretch with and without the grid: both are 200 wide, but the second also stretches
    // its corners and dots.
    make(5, 1, 60, 10, true);
    make(5, 1, 60, 60, false);
    make(1.5, 2.5, 10, 60, true);
    // At half scale the panel is 20 pixels across, which two 10-pixel corners use up, so nothing
    // is left for the middle.
    make(0.5, 0.5, 10, 170, true); // smaller than its corners
    auto b = BitmapData::create(270, 200, true, 0xFFF4F6F8);
    b->draw(*root);
    EXPECT_TRUE(matchesGolden(*b, "nine_slice"));
}

TEST(RenderGolden, BitmapsSmoothedAndNot) {
    auto data = BitmapData::create(4, 4, true, 0);
    // A chequerboard: odd cells are opaque blue and even ones white, except in the bottom row,
    // where they are half-transparent orange. That covers blending of partly clear pixels too.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            data->setPixel32(x, y, (x + y) % 2 ? 0xFF2F6FB3 : (y == 3 ? 0x80E07B1F : 0xFFFFFFFF));
    auto root = std::make_shared<Sprite>();
    // The first copy is upright with hard pixels, the second smoothed and turned by 20 degrees.
    // Both show the same data, as does the faded one below.
    for (int i = 0; i < 2; ++i) {
        auto bmp = std::make_shared<Bitmap>(data, i == 1);
        bmp->setScaleX(16);
        bmp->setScaleY(16);
        bmp->setRotation(i * 20);
        bmp->setX(10 + i * 100);
        bmp->setY(10);
        root->addChild(bmp);
    }
    auto faded = std::make_shared<Bitmap>(data);
    faded->setScaleX(8);
    faded->setScaleY(8);
    // This alpha multiplies the pixels' own, so the half-transparent cells come out about a
    // quarter opaque.
    faded->setAlpha(0.5);
    faded->setX(200);
    faded->setY(10);
    root->addChild(faded);
    auto b = BitmapData::create(250, 100, true, 0xFFF4F6F8);
    b->draw(*root);
    EXPECT_TRUE(matchesGolden(*b, "bitmaps"));
}

TEST(RenderGolden, ChineseAndLatinHtmlText) {
    auto root = std::make_shared<Sprite>();
    // Gives each field the same default format and box, adds it to the root, and returns it for
    // changes that concern one field.
    auto field = [&](const char* html, double x, double y) {
        auto f = std::make_shared<TextField>();
        TextFormat format;
        format.font = "Noto Sans";
        format.size = 18;
        format.color = 0x1F2933;
        f->setDefaultTextFormat(format);
        f->setBox({0, 0, 260, 60});
        f->setWordWrap(true);
        f->setHtmlText(html);
        f->setX(x);
        f->setY(y);
        root->addChild(f);
        return f;
    };
    field("Light <b>bends</b> at the <font color=\"#2F6FB3\">surface</font>.", 10, 10);
    field("<font face=\"Noto Sans CJK TC\">光線在<b>界面</b>折射，<font "
          "color=\"#E07B1F\">角度</font>改變。</font>",
          10, 45);
    auto tinted = field("<font size=\"24\">Tint 色彩</font>", 10, 85);
    tinted->setColorTransform(ColorTransform::solid(0x2E8B57));
    auto turned = field("Rotated 旋轉", 190, 95);
    turned->setRotation(-12);
    turned->setBorder(true);
    turned->setBackground(true);
    turned->setBackgroundColor(0xFFF4E0);
    // Replaces the 260 by 60 box from the helper, so the border and background close around the
    // short text. They turn with it, since the rotation is the field's own.
    turned->setBox({0, 0, 130, 30});

    auto b = BitmapData::create(330, 130, true, 0xFFF4F6F8);
    b->draw(*root);
    // Glyph edges vary a little between font builds, hence the wider margin.
    EXPECT_TRUE(matchesGolden(*b, "text_html", 24, 120));
}

} // namespace
} // namespace rt
