// Generated streams: blocks asked for on the main thread, the end on a short or empty block.
#include "SoundTestSupport.h"

#include "runtime/sound/SampleDataEvent.h"
#include "runtime/sound/SoundChannel.h"

using namespace soundtest;

namespace {

// Plays sound streams whose samples come from a SAMPLE_DATA listener, asked for block after block
// as the virtual clock advances. The fixture's scripted listener records the start frame of each
// request, so a test can compare what was asked for with what was mixed. Samples are interleaved,
// two floats to a frame, at 44.1 frames per millisecond.
class SoundGeneratedStream : public SoundFixture {
protected:
    // A stream that answers request i with sizes[i] frames of value (i + 1) / 10.
    std::shared_ptr<rt::Sound> scripted(std::vector<std::size_t> sizes) {
        auto stream = rt::Sound::generated();
        // sizes is captured by value because the listener runs after this function has returned.
        stream->addEventListener(rt::SampleDataEvent::SAMPLE_DATA, [this, sizes](rt::Event& e) {
            auto& event = static_cast<rt::SampleDataEvent&>(e);
            std::size_t i = positions.size();
            positions.push_back(event.position());
            // Past the end of sizes the block is left empty, which also ends the stream.
            if (i < sizes.size()) event.data().assign(2 * sizes[i], static_cast<float>(i + 1) / 10);
        });
        return stream;
    }
    std::vector<std::uint64_t> positions;
};

TEST_F(SoundGeneratedStream, PlaysEveryBlockAndEndsOnAShortOne) {
    // 8192 + 3072 + 1000 = 12264 frames. The 1000-frame block is short and ends the stream, so the
    // fourth block must never be requested.
    auto stream = scripted({8192, 3072, 1000, 4096});
    auto channel = stream->play();
    int completed = 0;
    channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++completed; });
    EXPECT_TRUE(positions.empty()) << "the first request comes from the mixer, not from play()";
    // 12264 frames = 278.1 ms.
    clock.advance(270);
    EXPECT_EQ(completed, 0);
    clock.advance(10);
    EXPECT_EQ(completed, 1);
    clock.advance(500);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(positions, (std::vector<std::uint64_t>{0, 8192, 11264}));
    struct Case {
        std::size_t frame;
        float value;
    };
    // These are the first and last frames of each block, then the first frame after the end, which
    // must be silent.
    for (auto c : {Case{0, 0.1f}, Case{8191, 0.1f}, Case{8192, 0.2f}, Case{11263, 0.2f}, Case{11264, 0.3f},
                   Case{12263, 0.3f}, Case{12264, 0.0f}}) {
        EXPECT_FLOAT_EQ(left(c.frame), c.value) << c.frame;
        EXPECT_FLOAT_EQ(right(c.frame), c.value) << c.frame;
    }
    EXPECT_NEAR(channel->position(), 12264 / 44.1, 1e-9);
}

TEST_F(SoundGeneratedStream, AnEmptyBlockOrNoListenerEndsAtOnce) {
    auto empty = scripted({0});
    auto silent = rt::Sound::generated();
    int completed = 0;
    for (auto& c : {empty->play(), silent->play()})
        c->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++completed; });
    clock.advance(10);
    EXPECT_EQ(completed, 2);
    // Only the stream with a listener records a request.
    EXPECT_EQ(positions.size(), 1u);
}

TEST_F(SoundGeneratedStream, ARequestThatStopsAllEndsWithoutCompletion) {
    auto stream = rt::Sound::generated();
    int requests = 0;
    stream->addEventListener(rt::SampleDataEvent::SAMPLE_DATA, [&](rt::Event& e) {
        // The stop comes from inside the request, and the block is still filled afterwards; it
        // must neither revive the channel nor lead to a completion event.
        if (++requests == 2) system->mixer().stopAll();
        static_cast<rt::SampleDataEvent&>(e).data().assign(2 * 2048, 0.5f);
    });
    auto channel = stream->play();
    int completed = 0;
    channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++completed; });
    clock.advance(1000);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(channel->playing());
}

TEST_F(SoundGeneratedStream, HalfAFrameIsDroppedWithADebugLine) {
    auto stream = rt::Sound::generated();
    stream->addEventListener(rt::SampleDataEvent::SAMPLE_DATA, [](rt::Event& e) {
        // 201 floats are 100 whole frames and one left-over sample, so the position ends at 100
        // frames.
        static_cast<rt::SampleDataEvent&>(e).data().assign(2 * 100 + 1, 0.5f);
    });
    auto channel = stream->play();
    clock.advance(10);
    EXPECT_EQ(debug.lines().size(), 1u);
    EXPECT_NEAR(channel->position(), 100 / 44.1, 1e-9);
}

} // namespace
