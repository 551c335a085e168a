// Path data drawn beside a standard SVG renderer: each case is a small SVG file in svg/ and the
// picture that renderer made of it (committed; made once with its command-line converter). The same
// path data goes through our parser, Graphics and renderer, and must match up to anti-aliasing.
#include "RenderTestSupport.h"

#include "runtime/assets/SvgPath.h"
#include "runtime/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace rt {
namespace {

std::string svgFolder() { return std::string(KESTROVA_SOURCE_DIR) + "/tests/runtime/render/svg/"; }

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The d attribute of the file's one path.
std::string pathDataOf(const std::string& svg) {
    size_t at = svg.find(" d=\"", svg.find("<path"));
    if (at == std::string::npos) return {};
    at += 4;
    return svg.substr(at, svg.find('"', at) - at);
}

struct Case {
    const char* name;
    std::optional<uint32_t> fill;
    FillRule rule;
    std::optional<uint32_t> stroke;
    double strokeWidth;
    double scale;
};

std::shared_ptr<Shape> shapeOf(const Case& c, const std::vector<PathOp>& ops) {
    auto shape = std::make_shared<Shape>();
    Graphics& g = shape->graphics();
    // SVG's stroke defaults: butt caps, mitred joins, miter limit 4.
    if (c.stroke) g.lineStyle(c.strokeWidth, *c.stroke, 1, CapsStyle::None, JointStyle::Miter, 4);
    if (c.fill) g.beginFill(*c.fill, 1, c.rule);
    for (const auto& op : ops) {
        if (auto* m = std::get_if<gfx::MoveTo>(&op))
            g.moveTo(m->p.x, m->p.y);
        else if (auto* l = std::get_if<gfx::LineTo>(&op))
            g.lineTo(l->p.x, l->p.y);
        else if (auto* q = std::get_if<gfx::CurveTo>(&op))
            g.curveTo(q->control.x, q->control.y, q->p.x, q->p.y);
        else if (auto* k = std::get_if<gfx::CubicTo>(&op))
            g.cubicCurveTo(k->c1.x, k->c1.y, k->c2.x, k->c2.y, k->p.x, k->p.y);
        else
            g.closePath();
    }
    if (c.fill) g.endFill();
    return shape;
}

// Rasterisers may differ on anti-aliased edges: a pixel is an outlier when a channel is off by more
// than 8 of 255 levels, at most 0.1 % of the pixels (never fewer than 4) may be, and the mean
// difference over all channels must stay under a quarter level.
constexpr int kOutlierLevel = 8;
constexpr double kOutlierShare = 0.001;
constexpr double kMeanLevel = 0.25;

::testing::AssertionResult matchesReference(const BitmapData& actual, const BitmapData& expected,
                                            const std::string& name) {
    if (actual.width() != expected.width() || actual.height() != expected.height())
        return ::testing::AssertionFailure() << name << ": sizes differ";
    int outliers = 0;
    double total = 0;
    auto diff = BitmapData::create(actual.width(), actual.height(), false, 0xFFFFFFFF);
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            uint32_t a = actual.getPixel32(x, y), e = expected.getPixel32(x, y);
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                int d = std::abs(int(a >> shift & 0xFF) - int(e >> shift & 0xFF));
                worst = std::max(worst, d);
                total += d;
            }
            if (worst > kOutlierLevel) ++outliers;
            if (worst > 0) diff->setPixel32(x, y, 0xFF000000 | uint32_t(255 - std::min(255, worst * 4)) << 8);
        }
    }
    double pixels = double(actual.width()) * actual.height();
    double mean = total / (pixels * 3);
    bool ok = outliers <= std::max(4.0, kOutlierShare * pixels) && mean < kMeanLevel;
    test::scratchFile(name + ".ours.png", encodePng(actual));
    test::scratchFile(name + ".diff.png", encodePng(*diff));
    auto result = ok ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
    return result << name << ": " << outliers << " outlier pixels, mean difference " << mean
                  << " (ours and the "
                  << "difference in " << test::scratchFolder() << ")";
}

TEST(SvgReference, PathDataDrawsAsTheReferenceRendererDrawsIt) {
    const Case cases[] = {
        // Non-zero winding fills the star's centre and the inner square that even-odd would cut out.
        {"nonzero_star", 0x2F6FB3, FillRule::NonZero, std::nullopt, 0, 1},
        {"nonzero_nested_squares", 0x2E8B57, FillRule::NonZero, std::nullopt, 0, 1},
        // A cubic drawn four times its size: quadratic pieces would stray from it by over a pixel.
        {"large_cubic", std::nullopt, FillRule::EvenOdd, 0x1F2933, 0.5, 4},
        // Ending where it began is not closing: the first corner keeps its butt ends, no mitre.
        {"open_back_to_start", std::nullopt, FillRule::EvenOdd, 0xC0392B, 10, 1},
        // A circle eight times its size with a thin outline: coarse flattening shows on its edge.
        {"large_circle_edge", 0xE07B1F, FillRule::EvenOdd, 0x3B3F8F, 0.25, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> svg = readFile(svgFolder() + c.name + ".svg");
        auto ops = parseSvgPath(pathDataOf(std::string(svg.begin(), svg.end())));
        ASSERT_TRUE(ops) << ops.error();
        auto expected = decodeImage(readFile(svgFolder() + c.name + ".png"));
        ASSERT_TRUE(expected);
        auto actual = test::drawn(*test::held(shapeOf(c, *ops)), expected->width(), expected->height(),
                                  0xFFFFFFFF, Matrix::scaling(c.scale, c.scale));
        EXPECT_TRUE(matchesReference(*actual, *expected, c.name));
    }
}

} // namespace
} // namespace rt
