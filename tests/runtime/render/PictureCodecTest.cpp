// PNG and JPEG round trips, bad bytes, and the picture loader's events.
#include "RenderTestSupport.h"

#include "runtime/core/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/PictureLoader.h"
#include "runtime/render/StageRenderer.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rt {
namespace {

// Pictures go from memory to encoded bytes and back, then through files with PictureLoader and
// saveStagePng(). sample() supplies a picture with opaque and half-transparent areas, which PNG
// must keep exactly, while JPEG is lossy and is compared within a tolerance. Codec failures come
// back as null or false with a debug line. A loader reports by event on a later turn, so its
// listeners must be added and the virtual clock advanced before the result is there.
std::shared_ptr<BitmapData> sample() {
    auto b = BitmapData::create(16, 8, true, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            b->setPixel32(x, y, x < 8 ? 0xFF2F6FB3 : (y < 4 ? 0x80E07B1F : 0xFFF4F6F8));
    return b;
}

TEST(BitmapCodec, PngRoundTripIsExactAndJpegIsClose) {
    auto original = sample();
    auto png = decodeImage(encodePng(*original));
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width(), 16);
    ASSERT_EQ(png->height(), 8);
    // Compared with what the original reads back, not with the constants written into it, so
    // rounding in the bitmap's own storage is not held against the codec.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(png->getPixel32(x, y), original->getPixel32(x, y));

    // One flat colour leaves JPEG little detail to lose, so each channel can be held to within 4
    // steps at quality 95.
    auto opaque = BitmapData::create(32, 32, false, 0xFF2F6FB3);
    std::vector<uint8_t> low = encodeJpeg(*opaque, 10), high = encodeJpeg(*opaque, 95);
    ASSERT_FALSE(low.empty());
    auto jpeg = decodeImage(high);
    ASSERT_TRUE(jpeg);
    EXPECT_FALSE(jpeg->transparent());
    uint32_t p = jpeg->getPixel32(16, 16);
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(double((p >> 16) & 0xFF), 0x2F, 4);
    EXPECT_NEAR(double((p >> 8) & 0xFF), 0x6F, 4);
    EXPECT_NEAR(double(p & 0xFF), 0xB3, 4);

    // Quality matters: a detailed picture is larger at a higher quality.
    std::vector<uint8_t> detailLow = encodeJpeg(*sample(), 10), detailHigh = encodeJpeg(*sample(), 95);
    EXPECT_LT(detailLow.size(), detailHigh.size());
}

TEST(BitmapCodec, BadBytesGiveNullAndADebugLine) {
    std::vector<uint8_t> png = encodePng(*sample());
    std::vector<uint8_t> jpeg = encodeJpeg(*sample(), 80);
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {1, 2, 3, 4},
        std::vector<uint8_t>(png.begin(), png.begin() + 40),   // truncated PNG
        std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20), // truncated JPEG header
        std::vector<uint8_t>(png.begin(), png.begin() + 8),    // PNG signature only
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // A new capture for each case, so every kind of bad input has to write a line of its own.
        test::DebugCapture quiet;
        EXPECT_EQ(decodeImage(cases[i]), nullptr) << i;
        EXPECT_FALSE(quiet.lines().empty()) << i;
    }
}

TEST(BitmapPictureLoader, LoadsOnALaterTurnAndReportsBadFilesAsIoError) {
    VirtualClock clock;
    ClockScope scope(clock);
    std::string folder = test::scratchFolder();
    test::scratchFile("picture.png", encodePng(*sample()));
    test::scratchFile("picture.jpg", encodeJpeg(*sample(), 90));
    test::scratchFile("corrupt.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0});
    // A folder with a picture's extension, so the name alone cannot decide whether there is a file
    // to read.
    std::filesystem::create_directories(folder + "/folder.png");
    // Sparse: past the size cap without taking the disk space.
    std::filesystem::resize_file(test::scratchFile("huge.png", encodePng(*sample())),
                                 kMaxPictureFileBytes + 1);

    struct Case {
        const char* path;
        bool ok;
    };
    // A path naming nothing, a folder or a device still ends the load with "ioError".
    for (Case c : {Case{"picture.png", true}, Case{"picture.jpg", true}, Case{"missing.png", false},
                   Case{"corrupt.png", false}, Case{"", false}, Case{"folder.png", false},
                   Case{"/dev/zero", false}, Case{"huge.png", false}}) {
        test::DebugCapture quiet;
        PictureLoader loader(folder);
        // Counters and not flags, so an event sent twice fails the test as well as one that never
        // comes.
        int completes = 0, errors = 0;
        loader.addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
        loader.addEventListener(TextEvent::IO_ERROR, [&](Event& e) {
            ++errors;
            // The error event is a TextEvent, which makes the cast valid, and it has to carry a
            // message.
            EXPECT_FALSE(static_cast<TextEvent&>(e).text().empty());
        });
        loader.load(c.path);
        EXPECT_EQ(completes + errors, 0) << "never inside load()";
        clock.advance(1);
        EXPECT_EQ(completes, c.ok ? 1 : 0) << c.path;
        EXPECT_EQ(errors, c.ok ? 0 : 1) << c.path;
        if (c.ok) {
            ASSERT_TRUE(loader.bitmapData());
            EXPECT_EQ(loader.width(), 16);
            EXPECT_EQ(loader.height(), 8);
        } else {
            EXPECT_FALSE(quiet.lines().empty());
        }
    }

    // A loader destroyed before its completion is simply forgotten.
    {
        auto loader = std::make_unique<PictureLoader>(folder);
        loader->load("picture.png");
    }
    // Nothing is left to compare: the turn that would have delivered the picture must run through
    // without touching the destroyed loader.
    clock.advance(1);
}

TEST(BitmapScreenshot, SaveStagePngWritesTheWholeStageAtScale) {
    VirtualClock clock;
    ClockScope scope(clock);
    auto stagePtr = std::make_shared<Stage>(40, 30);
    Stage& stage = *stagePtr;
    // The square fills the bottom right corner of the 40 x 30 stage. At scale 2 it covers x 60 to
    // 79 and y 40 to 59, so (79,59) is its last pixel and shows that the picture is neither cut
    // off nor shifted, while (0,0) shows the white background.
    stage.addChild(test::rectShape(30, 20, 10, 10, 0xFF0000));
    std::string path = test::scratchFolder() + "/stage.png";
    ASSERT_TRUE(saveStagePng(stage, path, 2));
    std::ifstream in(path, std::ios::binary);
    auto shot = decodeImage(std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {}));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 80);
    EXPECT_EQ(shot->height(), 60);
    EXPECT_EQ(shot->getPixel32(79, 59), 0xFFFF0000u);
    EXPECT_EQ(shot->getPixel32(0, 0), 0xFFFFFFFFu);

    test::DebugCapture quiet;
    // Missing folders on the way to the file are not created: saving returns false and writes a
    // debug line.
    EXPECT_FALSE(saveStagePng(stage, test::scratchFolder() + "/no/such/folder/x.png"));
    EXPECT_FALSE(quiet.lines().empty());
}

} // namespace
} // namespace rt
