/*
 * Builds small scenes for the render tests, draws them into bitmaps and judges a bitmap against a
 * stored PNG. The comparison first saves the actual picture to a scratch folder, then either
 * overwrites the golden or decodes it and compares each pixel. Goldens live in the source tree and
 * scratch files in the build tree, both found through compile-time macros. The scratch path comes
 * from the test that is running, so it changes from test to test.
 */
#include "RenderTestSupport.h"

#include "runtime/render/ImageCodec.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace rt::test {

std::shared_ptr<BitmapData> drawn(const DisplayObject& object, int w, int h, uint32_t background,
                                  const Matrix& matrix) {
    // The bitmap is made transparent, so a background of 0 stays clear and a test can read the
    // alpha of what was drawn.
    auto bitmap = BitmapData::create(w, h, true, background);
    bitmap->draw(object, matrix);
    return bitmap;
}

std::shared_ptr<DisplayObject> held(std::shared_ptr<DisplayObject> object) {
    auto holder = std::make_shared<Sprite>();
    holder->addChild(std::move(object));
    return holder;
}

std::shared_ptr<Shape> rectShape(double x, double y, double w, double h, uint32_t color, double alpha) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// One folder per running test: ctest runs the cases of this suite as parallel processes, and two of
// them writing a file of the same name would read each other's bytes.
std::string scratchFolder() {
    std::string name = "outside-a-test";
    // There is no current test outside a running one, for instance during global set-up; the fixed
    // name is used then.
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        name = std::string(info->test_suite_name()) + "." + info->name();
        // Parameterised tests have slashes in their names, which would otherwise make nested
        // folders.
        std::replace(name.begin(), name.end(), '/', '_');
    }
    auto dir = std::filesystem::path(KESTROVA_BINARY_DIR) / "test-scratch" / "render" / name;
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string scratchFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto path = std::filesystem::path(scratchFolder()) / name;
    // The stream closes on return, so the file is complete when the caller gets its path. An
    // earlier file of that name is overwritten.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.string();
}

::testing::AssertionResult matchesGolden(const BitmapData& actual, const std::string& name, int tolerance,
                                         int maxOutliers) {
    auto golden =
        std::filesystem::path(KESTROVA_SOURCE_DIR) / "tests/runtime/render/golden" / (name + ".png");
    std::vector<uint8_t> png = encodePng(actual);
    scratchFile(name + ".actual.png", png);
    const char* update = std::getenv("KESTROVA_UPDATE_GOLDEN");
    // Only the exact value 1 rewrites the golden, and nothing is compared in that run.
    if (update && std::string(update) == "1") {
        std::ofstream out(golden, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        return ::testing::AssertionSuccess() << "golden written";
    }
    std::ifstream in(golden, std::ios::binary);
    if (!in)
        return ::testing::AssertionFailure()
               << "no golden " << golden << " (run with KESTROVA_UPDATE_GOLDEN=1)";
    auto expected = decodeImage(std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {}));
    // Sizes must agree first, as the loops below use the actual bitmap's size to read both.
    if (!expected || expected->width() != actual.width() || expected->height() != actual.height())
        return ::testing::AssertionFailure() << "golden " << name << " is unreadable or of another size";
    int outliers = 0, worst = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            uint32_t a = actual.getPixel32(x, y), e = expected->getPixel32(x, y);
            int diff = 0;
            // A pixel's difference is that of its worst channel, alpha included. With the
            // defaults, one channel off by 9 makes an outlier; 30 of those pass and 31 fail.
            for (int shift = 0; shift < 32; shift += 8)
                diff = std::max(diff, std::abs(int((a >> shift) & 0xFF) - int((e >> shift) & 0xFF)));
            worst = std::max(worst, diff);
            if (diff > tolerance) ++outliers;
        }
    }
    if (outliers > maxOutliers)
        return ::testing::AssertionFailure()
               << name << ": " << outliers << " pixels differ by more than " << tolerance << " (worst "
               << worst << "); actual in " << scratchFolder();
    return ::testing::AssertionSuccess();
}

} // namespace rt::test
