// The lock-free ring between the main thread and a device thread, and the device sink over SDL's
// disk driver, whose callback thread really runs.
#include "runtime/sound/SampleRing.h"
#include "runtime/sound/SdlDeviceSink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

TEST(SoundRing, WrapsAroundAndRefusesWhatDoesNotFit) {
    rt::SampleRing ring(5);
    float in[] = {1, 2, 3, 4, 5, 6, 7}, out[7] = {};
    // Four rounds of three move 12 samples through a ring with room for 5, so later blocks run
    // over the end of the storage. Each pop asks for 7 and gets the 3 that are there.
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(ring.push(in, 3), 3u);
        EXPECT_EQ(ring.size(), 3u);
        EXPECT_EQ(ring.pop(out, 7), 3u);
        EXPECT_EQ(out[2], 3.0f);
    }
    // A push that does not fit is cut short, not refused whole: the first 5 of the 7 samples go in
    // and the count says so.
    EXPECT_EQ(ring.push(in, 7), 5u);
    EXPECT_EQ(ring.pop(out, 7), 5u);
    EXPECT_EQ(out[4], 5.0f);
    EXPECT_EQ(ring.pop(out, 7), 0u);
}

TEST(SoundRing, KeepsOrderAcrossThreads) {
    rt::SampleRing ring(64);
    // Counts below 2^24 are exact as floats, so each of the 200000 values can be compared with ==.
    constexpr int total = 200000;
    std::thread producer([&] {
        for (int i = 0; i < total;) {
            auto v = static_cast<float>(i);
            // The counter moves only when the ring took the sample, so a full ring means another
            // try and not a gap.
            if (ring.push(&v, 1) == 1) ++i;
        }
    });
    int expected = 0;
    bool inOrder = true;
    while (expected < total) {
        float v = 0;
        if (ring.pop(&v, 1) == 1) inOrder = inOrder && v == static_cast<float>(expected++);
    }
    producer.join();
    EXPECT_TRUE(inOrder);
}

TEST(SoundRing, DeviceCallbackDrainsTheRing) {
    auto file = std::filesystem::temp_directory_path() / ("kestrova-disk-audio-" + std::to_string(getpid()));
    // SDL reads the driver name when the audio is opened, so it is set before open() and cleared
    // right after it to keep it from later tests.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string error;
    auto sink = rt::SdlDeviceSink::open(error);
    unsetenv("SDL_AUDIODRIVER");
    if (!sink) GTEST_SKIP() << "no disk audio driver: " << error;
    std::size_t wanted = sink->framesWanted(0);
    ASSERT_GT(wanted, 0u);
    std::vector<float> block(2 * wanted, 0.25f);
    sink->write(block.data(), wanted);
    EXPECT_EQ(sink->framesWanted(0), 0u);
    sink->wake(0);
    // SDL's thread drains the ring in real time, not on a virtual clock, so the test polls and
    // gives up after two seconds.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!sink->drained() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(sink->drained());
    sink.reset();
    std::filesystem::remove(file);
}

} // namespace
