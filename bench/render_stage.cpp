// Rendering a widened 1365 x 768 stage with 300 shapes, 60 text fields and 20 bitmaps, each beside
// raw cairo drawing the same scene in the same run: a full redraw, a frame where five shapes move
// (drawn only where they were and are), and an unchanged frame (the last frame is reused).
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/text/CairoSave.h"
#include "runtime/text/TextField.h"

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Scene and RawScene both read these counts and the position helpers below, so a change here
// alters both drawings alike. kMovers must keep moverIndex(k) under kShapes: the last of the five
// is 4 * 61 = 244, below 300.
constexpr int kWidth = 1365, kHeight = 768, kShapes = 300, kBitmaps = 20, kTexts = 60, kMovers = 5;
constexpr uint32_t kAccents[] = {0x2F6FB3, 0x3B3F8F, 0x2E8B57, 0xE07B1F};

// The modulus wraps the positions into overlapping rows: shape 20 has 20 * 67 = 1340, which wraps
// to x = 20.
double shapeX(int i) { return (i * 67) % 1320; }
double shapeY(int i) { return (i * 41) % 720; }
// Six columns 220 apart and ten rows 58 apart. Text 7 falls in column 1, row 1, at (240, 78). The
// last row starts at 542 and its 24-high box ends at 566, clear of the bitmaps at 620.
double textX(int i) { return 20 + (i % 6) * 220; }
double textY(int i) { return 20 + (i / 6) * 58; }
// Odd fields hold Latin text and even ones begin with Chinese, so both scripts are laid out and
// drawn.
std::string textOf(int i) {
    return i % 2 ? "Refraction of light " + std::to_string(i) : "光的折射 " + std::to_string(i);
}
// The movers are spread over the stage; each frame they step 10 units right or back.
int moverIndex(int k) { return k * 61; }
// Only the parity of step counts: shape 61 has 61 * 67 = 4087, which wraps to 127, so it stands at
// 127 on even steps and 137 on odd ones. Two steps in a row therefore always differ.
double moverX(int k, int step) { return shapeX(moverIndex(k)) + (step % 2 ? 10 : 0); }

// The display-list side of each comparison. Children are added as background, shapes, bitmaps,
// then texts, the same order in which RawScene::draw paints. Members are initialised in
// declaration order, so the clock has to come before the stage built with it. The shapes list
// keeps handles to the shapes so that the benchmarks can move them by index.
struct Scene {
    rt::VirtualClock clock;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(kWidth, kHeight, clock);
    std::vector<std::shared_ptr<rt::Shape>> shapes;

    Scene() {
        auto bg = std::make_shared<rt::Shape>();
        bg->graphics().beginFill(0xF4F6F8);
        bg->graphics().drawRect(0, 0, kWidth, kHeight);
        stage->addChild(bg);
        for (int i = 0; i < kShapes; ++i) {
            auto s = std::make_shared<rt::Shape>();
            auto& g = s->graphics();
            // The remainders of i choose the style, and RawScene::draw repeats the same tests, so
            // a change to one needs the same change in the other. Multiples of 10 take the
            // gradient first, which leaves the 0.6 alpha to odd multiples of 5: shape 5 is
            // translucent, shape 10 is a gradient.
            uint32_t c = kAccents[i % 4];
            if (i % 3 == 0) g.lineStyle(1, 0x1F2933);
            if (i % 10 == 0)
                g.beginGradientFill(rt::GradientType::Linear, {c, 0xFFFFFF}, {1, 1}, {0, 255},
                                    rt::Gradient::box(48, 48));
            else
                g.beginFill(c, i % 5 == 0 ? 0.6 : 1);
            if (i % 2 == 0)
                g.drawRoundRect(0, 0, 48, 48, 12);
            else
                g.drawCircle(24, 24, 24);
            g.endFill();
            s->setX(shapeX(i));
            s->setY(shapeY(i));
            s->setRotation(i % 7 == 0 ? 20 : 0);
            stage->addChild(s);
            shapes.push_back(s);
        }
        auto pixels = rt::BitmapData::create(64, 64, true, 0);
        // The factor 4 keeps each channel within a byte, as 63 * 4 = 252. The pixel at (10, 20) is
        // 0xFF285080.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                pixels->setPixel32(x, y, 0xFF000000 | uint32_t(x * 4 << 16 | y * 4 << 8 | 0x80));
        // All the bitmaps share one pixel object. Every fourth is stretched to 96 wide and reaches
        // 32 units into the next, which is painted over it.
        for (int i = 0; i < kBitmaps; ++i) {
            auto b = std::make_shared<rt::Bitmap>(pixels, i % 2 == 0);
            b->setX(40 + i * 64);
            b->setY(620);
            if (i % 4 == 0) b->setScaleX(1.5);
            stage->addChild(b);
        }
        for (int i = 0; i < kTexts; ++i) {
            auto t = std::make_shared<rt::TextField>();
            rt::TextFormat f;
            f.font = "Noto Sans";
            f.size = 16;
            f.color = 0x1F2933;
            t->setDefaultTextFormat(f);
            t->setBox({0, 0, 200, 24});
            t->setText(textOf(i));
            t->setX(textX(i));
            t->setY(textY(i));
            stage->addChild(t);
        }
    }
};

// The same scene drawn straight with cairo and Pango, layouts and pixels made once.
struct RawScene {
    rt::SurfaceHandle frame = rt::makeImageSurface(kWidth, kHeight);
    rt::SurfaceHandle pixels = rt::makeImageSurface(64, 64);
    std::vector<PangoLayout*> layouts;
    // Only the x positions are stored, because the movers change nothing else; draw takes y from
    // shapeY.
    std::vector<double> x;

    RawScene() {
        auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(pixels.get()));
        // The stride is given in bytes, so it is divided by 4 to index the 32-bit pixels.
        int stride = cairo_image_surface_get_stride(pixels.get()) / 4;
        for (int py = 0; py < 64; ++py)
            for (int px = 0; px < 64; ++px)
                data[py * stride + px] = 0xFF000000 | uint32_t(px * 4 << 16 | py * 4 << 8 | 0x80);
        // Cairo has to be told when pixels were written directly, or it may go on using what it
        // held before.
        cairo_surface_mark_dirty(pixels.get());
        rt::CairoHandle cr(cairo_create(frame.get()));
        PangoFontDescription* font = pango_font_description_from_string("Noto Sans");
        // An absolute size is in device units, not points, so the text is 16 pixels high whatever
        // the font resolution.
        pango_font_description_set_absolute_size(font, 16 * PANGO_SCALE);
        for (int i = 0; i < kTexts; ++i) {
            PangoLayout* l = pango_cairo_create_layout(cr.get());
            pango_layout_set_font_description(l, font);
            pango_layout_set_text(l, textOf(i).c_str(), -1);
            layouts.push_back(l);
        }
        // Each layout keeps its own copy of the description, so it can be freed here.
        pango_font_description_free(font);
        for (int i = 0; i < kShapes; ++i)
            x.push_back(shapeX(i));
    }
    ~RawScene() {
        for (auto* l : layouts)
            g_object_unref(l);
    }
    // A copy would hold the same layout pointers, and both destructors would release them.
    RawScene(const RawScene&) = delete;
    RawScene& operator=(const RawScene&) = delete;

    static void rgb(cairo_t* cr, uint32_t c, double a = 1) {
        cairo_set_source_rgba(cr, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0, a);
    }

    void draw(cairo_t* cr) {
        rgb(cr, 0xF4F6F8);
        cairo_rectangle(cr, 0, 0, kWidth, kHeight);
        cairo_fill(cr);
        for (int i = 0; i < kShapes; ++i) {
            rt::CairoSave saved(cr);
            cairo_translate(cr, x[size_t(i)], shapeY(i));
            // The rotation follows the translation, so the shape turns about its own top left
            // corner, not the stage's.
            if (i % 7 == 0) cairo_rotate(cr, 20 * std::numbers::pi / 180);
            if (i % 2 == 0) {
                // Each arc is joined to the end of the one before by a straight line, which makes
                // the right, bottom and left sides; closing the path adds the top, from (6, 0) to
                // (42, 0). The centres at 6 and 42 are one radius in from the edges of the 48
                // square.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 42, 6, 6, -std::numbers::pi / 2, 0);
                cairo_arc(cr, 42, 42, 6, 0, std::numbers::pi / 2);
                cairo_arc(cr, 6, 42, 6, std::numbers::pi / 2, std::numbers::pi);
                cairo_arc(cr, 6, 6, 6, std::numbers::pi, 3 * std::numbers::pi / 2);
                cairo_close_path(cr);
            } else {
                cairo_arc(cr, 24, 24, 24, 0, 2 * std::numbers::pi);
            }
            uint32_t c = kAccents[i % 4];
            if (i % 10 == 0) {
                rt::PatternHandle p(cairo_pattern_create_linear(0, 24, 48, 24));
                cairo_pattern_add_color_stop_rgb(p.get(), 0, (c >> 16) / 255.0, (c >> 8 & 0xFF) / 255.0,
                                                 (c & 0xFF) / 255.0);
                cairo_pattern_add_color_stop_rgb(p.get(), 1, 1, 1, 1);
                // The context takes its own reference to the pattern, so the handle may go at the
                // end of this block.
                cairo_set_source(cr, p.get());
            } else {
                rgb(cr, c, i % 5 == 0 ? 0.6 : 1);
            }
            if (i % 3 == 0) {
                // A plain fill would clear the path and leave nothing to stroke.
                cairo_fill_preserve(cr);
                rgb(cr, 0x1F2933);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            } else {
                cairo_fill(cr);
            }
        }
        for (int i = 0; i < kBitmaps; ++i) {
            rt::CairoSave saved(cr);
            cairo_translate(cr, 40 + i * 64, 620);
            if (i % 4 == 0) cairo_scale(cr, 1.5, 1);
            cairo_set_source_surface(cr, pixels.get(), 0, 0);
            // The filter belongs to the source pattern, which is new after each
            // cairo_set_source_surface, so it is set after that call for every bitmap.
            cairo_pattern_set_filter(cairo_get_source(cr),
                                     i % 2 == 0 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
            cairo_rectangle(cr, 0, 0, 64, 64);
            cairo_fill(cr);
        }
        rgb(cr, 0x1F2933);
        for (int i = 0; i < kTexts; ++i) {
            rt::CairoSave saved(cr);
            cairo_rectangle(cr, textX(i), textY(i), 200, 24);
            cairo_clip(cr);
            cairo_move_to(cr, textX(i) + 2, textY(i) + 2);
            pango_cairo_show_layout(cr, layouts[size_t(i)]);
        }
    }

    // The boxes five moving shapes leave and enter, as damage tracking finds them.
    std::vector<rt::Rectangle> moverBoxes(int step) const {
        // The position at step + 1 equals the one at step - 1, so the pair covers where a mover is
        // and where it was. Each box is 48 plus 3 on either side, which gives 54.
        std::vector<rt::Rectangle> boxes;
        for (int k = 0; k < kMovers; ++k)
            for (double mx : {moverX(k, step), moverX(k, step + 1)})
                boxes.push_back({mx - 3, shapeY(moverIndex(k)) - 3, 54, 54});
        return boxes;
    }
};

void FullRedraw(benchmark::State& state) {
    Scene scene;
    rt::StageRenderer renderer;
    // The first render is done before the timing, so that the loop measures repeat frames only.
    renderer.render(*scene.stage);
    int step = 0;
    for (auto _ : state) {
        // The shape moves on every pass, and invalidate then asks for the whole stage rather than
        // the area around that shape.
        scene.shapes[0]->setX(step++ % 2 ? 10 : 20);
        renderer.invalidate();
        benchmark::DoNotOptimize(renderer.render(*scene.stage));
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);

void RawFullRedraw(benchmark::State& state) {
    RawScene raw;
    for (auto _ : state) {
        rt::CairoHandle cr(cairo_create(raw.frame.get()));
        raw.draw(cr.get());
        cairo_surface_flush(raw.frame.get());
    }
}
BENCHMARK(RawFullRedraw)->Unit(benchmark::kMillisecond);

void FiveShapesMove(benchmark::State& state) {
    Scene scene;
    rt::StageRenderer renderer;
    renderer.render(*scene.stage);
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int k = 0; k < kMovers; ++k)
            scene.shapes[size_t(moverIndex(k))]->setX(moverX(k, step));
        benchmark::DoNotOptimize(renderer.render(*scene.stage));
    }
    // The share of this renderer's renders that were partial, shown so that a fall back to full
    // redraws is visible beside the time.
    state.counters["partial"] = double(renderer.partialRenderCount()) / double(renderer.renderCount());
}
BENCHMARK(FiveShapesMove)->Unit(benchmark::kMillisecond);

void RawFiveShapesMoveClipped(benchmark::State& state) {
    RawScene raw;
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int k = 0; k < kMovers; ++k)
            raw.x[size_t(moverIndex(k))] = moverX(k, step);
        // A fresh context each pass starts without a clip; on a kept one, each new clip would be
        // intersected with the last. The two boxes of a mover overlap, and the default winding
        // rule keeps the overlap inside the clip.
        rt::CairoHandle cr(cairo_create(raw.frame.get()));
        for (const rt::Rectangle& b : raw.moverBoxes(step))
            cairo_rectangle(cr.get(), b.x, b.y, b.width, b.height);
        cairo_clip(cr.get());
        raw.draw(cr.get());
        cairo_surface_flush(raw.frame.get());
    }
}
BENCHMARK(RawFiveShapesMoveClipped)->Unit(benchmark::kMillisecond);

void UnchangedRedraw(benchmark::State& state) {
    Scene scene;
    rt::StageRenderer renderer;
    renderer.render(*scene.stage);
    // Neither the scene nor the clock is touched in the loop, since any change would give the
    // renderer something to redraw.
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.render(*scene.stage));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(UnchangedRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
