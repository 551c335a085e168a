// Drawing text fields: background, border, text clipped to the box, scrolling, selection and caret.
#include "TextTestSupport.h"

#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextFieldPainter.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using rt::TextField;

// Draws fields with cairo into small pictures in memory and judges the pixels: exact colours for
// background and border, counts of matching pixels for text and selection, and whole pictures
// compared for scrolling and the caret. A Picture draws once, in its constructor, so a later
// change to the field shows only in a new Picture. The boxes and colours set by sample are what
// the coordinates and pixel checks rely on.
struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// A transparent picture of one field drawn at the origin.
class Picture {
public:
    Picture(const TextField& field, int width = 200, int height = 60)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
        // The context is needed only while drawing and goes at the end of the constructor; the
        // surface stays with the object.
        std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(m_surface.get()));
        rt::drawTextField(cr.get(), field);
        // Cairo may hold drawing back, so the surface is flushed before its memory is read
        // directly.
        cairo_surface_flush(m_surface.get());
    }
    // 0xAARRGGBB (premultiplied).
    uint32_t at(int x, int y) const {
        auto* data = cairo_image_surface_get_data(m_surface.get());
        int stride = cairo_image_surface_get_stride(m_surface.get());
        // The stride is in bytes and may exceed four times the width, so rows are stepped by it.
        // ARGB32 stores a pixel as one native 32-bit word, which puts alpha in the top byte
        // whatever the byte order. Coordinates are not checked and must lie within the picture.
        return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    }
    // The right and bottom bounds are exclusive, so 200 is a valid end for a picture 200 wide.
    // Each match adds 1.
    int count(int x0, int y0, int x1, int y1, bool (*match)(uint32_t)) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += match(at(x, y));
        return n;
    }
    // The other picture is read at this one's coordinates, so both must have the same size.
    bool operator==(const Picture& o) const {
        int w = cairo_image_surface_get_width(m_surface.get()),
            h = cairo_image_surface_get_height(m_surface.get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y) != o.at(x, y)) return false;
        return true;
    }

private:
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> m_surface;
};

// Alpha above 0 is enough, so the faint edges of smoothed glyphs count as ink.
bool opaque(uint32_t p) { return (p >> 24) != 0; }
// Blue must exceed red by more than 60. The text colour gives 0xB3 - 0x2F = 132, the background 4
// and the border 27, so only the text is counted.
bool bluish(uint32_t p) { return opaque(p) && (p & 0xFF) > ((p >> 16) & 0xFF) + 60; }
// Repeats the colour set in sample with full alpha; change the two together.
bool isBackground(uint32_t p) { return p == 0xFFF4F6F8; }
bool isBorder(uint32_t p) { return p == 0xFF52606D; }

std::shared_ptr<TextField> sample() {
    auto f = std::make_shared<TextField>();
    rt::TextFormat fmt;
    fmt.size = 20;
    fmt.color = 0x2F6FB3;
    f->setDefaultTextFormat(fmt);
    f->setBox({10, 10, 150, 30});
    f->setBackground(true);
    f->setBackgroundColor(0xF4F6F8);
    f->setBorder(true);
    f->setBorderColor(0x52606D);
    return f;
}

TEST(TextPainter, BackgroundBorderAndTextInsideTheBox) {
    auto f = sample();
    f->setText("Kestrova shelf and a text far too long for its box");
    Picture p(*f);
    EXPECT_FALSE(opaque(p.at(5, 5)));
    // The box covers x 10 to 159 and y 10 to 39, so these two are its opposite corners. Background
    // at (11, 11) shows the border is one pixel wide.
    EXPECT_TRUE(isBorder(p.at(10, 10)));
    EXPECT_TRUE(isBorder(p.at(159, 39)));
    EXPECT_TRUE(isBackground(p.at(11, 11)));
    EXPECT_GT(p.count(12, 12, 158, 38, bluish), 50);
    // Clipped to the box: nothing right of or below it.
    EXPECT_EQ(p.count(160, 0, 200, 60, opaque), 0);
    EXPECT_EQ(p.count(0, 40, 200, 60, opaque), 0);
}

TEST(TextPainter, ChineseTextDrawsInk) {
    TextField f;
    f.setBox({0, 0, 200, 60});
    rt::TextFormat fmt;
    fmt.size = 24;
    f.setDefaultTextFormat(fmt);
    f.setText("\xE7\x89\xA9\xE7\x90\x86\xE6\xA8\xA1\xE6\x93\xAC");
    Picture p(f);
    EXPECT_GT(p.count(0, 0, 200, 60, opaque), 200);
}

TEST(TextPainter, ScrollVMovesTheShownLines) {
    auto f = sample();
    f->setText("first\nsecond\nthird");
    Picture top(*f);
    f->setScrollV(2);
    Picture scrolled(*f);
    EXPECT_FALSE(top == scrolled);
    // Scrolling back must give the first picture again, pixel for pixel, so the shown lines depend
    // on the position alone.
    f->setScrollV(1);
    EXPECT_TRUE(Picture(*f) == top);
}

TEST(TextPainter, SelectionAndCaretShowOnlyWhileFocused) {
    rt::VirtualClock clock;
    auto stage = std::make_shared<rt::Stage>(200, 60, clock);
    auto f = sample();
    f->setType(rt::TextFieldType::Input);
    f->setText("select me");
    stage->addChild(f);
    // Set before the first picture, so focus is the one thing that differs between it and the
    // next.
    f->setSelection(0, 6);
    Picture unfocused(*f);
    stage->setFocus(f);
    Picture selected(*f);
    // It captures nothing, which lets it turn into the plain function pointer that count takes.
    auto highlight = [](uint32_t p) { return p == 0xFFB4D5FE; };
    EXPECT_EQ(unfocused.count(0, 0, 200, 60, highlight), 0);
    EXPECT_GT(selected.count(0, 0, 200, 60, highlight), 100);
    // A collapsed selection shows the caret instead.
    f->setSelection(0, 0);
    Picture caret(*f);
    // Field and selection stay as they were, so the difference comes from the lost focus: the
    // caret is gone.
    stage->setFocus(nullptr);
    EXPECT_FALSE(caret == Picture(*f));
}

} // namespace
