// Loaders that share a cache share one decoded copy of an unchanged file, and only then.
#include "RenderTestSupport.h"

#include "runtime/core/Clock.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/PictureLoader.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace rt {
namespace {

// The tests load small PNG files through a shared PictureCache and compare the returned pointers
// and sizes to see when a file is decoded again. Each load() uses a new loader on the same folder
// and cache and steps the virtual clock, since the picture arrives on a later turn. The loader is
// gone when load() returns, so the caller's pointer is what keeps the picture alive. Rewriting a
// file under the same name is how a test changes it.
struct PictureCacheTest : ::testing::Test {
    VirtualClock clock;
    ClockScope scope{clock};
    std::string folder = test::scratchFolder();
    std::shared_ptr<PictureCache> cache = std::make_shared<PictureCache>();

    std::shared_ptr<BitmapData> load(const std::string& path) {
        PictureLoader loader(folder, cache);
        loader.load(path);
        clock.advance(1);
        return loader.bitmapData();
    }
    static std::vector<uint8_t> png(int width, uint32_t colour) {
        return encodePng(*BitmapData::create(width, 4, true, colour));
    }
};

TEST_F(PictureCacheTest, LoadsOfOneFileShareOneDecodedCopy) {
    test::scratchFile("a.png", png(8, 0xFF2F6FB3));
    // The bytes equal those of a.png, so only the path can set the two pictures apart.
    test::scratchFile("b.png", png(8, 0xFF2F6FB3));
    auto first = load("a.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(load("a.png"), first);
    EXPECT_NE(load("b.png"), first) << "another path is another picture";
    EXPECT_NE(PictureLoader(folder).bitmapData(), first);
}

TEST_F(PictureCacheTest, AChangedFileADisposedCopyOrAReleasedOneDecodesAnew) {
    test::scratchFile("a.png", png(8, 0xFF2F6FB3));
    auto first = load("a.png");
    ASSERT_TRUE(first);

    // The first picture is still held here, so a live copy exists and is passed over because the
    // file has changed.
    test::scratchFile("a.png", png(12, 0xFFE07B1F));
    auto changed = load("a.png");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->width(), 12);

    // The disposed picture is still held too, but now has width 0; handing it out again would give
    // an empty picture for an unchanged file.
    changed->dispose();
    auto afterDispose = load("a.png");
    ASSERT_TRUE(afterDispose);
    EXPECT_EQ(afterDispose->width(), 12);

    std::weak_ptr<BitmapData> released = afterDispose;
    // This was the last owner. If the cache held more than a weak reference, the picture would
    // live on.
    afterDispose.reset();
    EXPECT_TRUE(released.expired()) << "the cache keeps no picture alive";
    EXPECT_TRUE(load("a.png"));
}

TEST_F(PictureCacheTest, AFileThatCannotBeReadIsReportedEveryTime) {
    test::DebugCapture debug;
    test::scratchFile("corrupt.png", {0x89, 'P', 'N', 'G'});
    EXPECT_FALSE(load("corrupt.png"));
    EXPECT_FALSE(load("corrupt.png"));
    EXPECT_FALSE(load("missing.png"));
    // Three failed loads give three lines: the second try at the corrupt file reports again
    // instead of reusing the first failure.
    EXPECT_EQ(std::count_if(debug.lines().begin(), debug.lines().end(),
                            [](const std::string& l) { return l.starts_with("PictureLoader:"); }),
              3);
}

} // namespace
} // namespace rt
