// The recording buffer and the stereo feed, without a sound system.
#include "games/qzWhatDoTheySay/record/RecordBuffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using qzWhatDoTheySay::feedStereoBlock;
using qzWhatDoTheySay::RecordBuffer;

namespace {

// Fills a buffer in which sample i has the value i, so a test can tell from a value where it came
// from. The feed test drains such a buffer block by block and joins the answers to check order and
// completeness. The capture test appends many small deliveries to check that storage grows without
// relocating samples. These values stay exact in a float because they are far below 2^24.
RecordBuffer bufferOf(std::size_t n) {
    std::vector<float> samples(n);
    for (std::size_t i = 0; i < n; ++i)
        samples[i] = static_cast<float>(i);
    RecordBuffer buffer;
    buffer.append(samples.data(), samples.size());
    return buffer;
}

TEST(RecordFeed, AnswersBlocksOfAtMost8192FramesThenNothing) {
    struct Case {
        std::size_t samples;
        std::vector<std::size_t> blocks; // frames of each answer, the last one answered with none
    };
    // The cases cover a short last block (20000 - 2 * 8192 = 3616), an exact multiple that must
    // not produce a partial block, and an empty buffer.
    for (const Case& c : {Case{20000, {8192, 8192, 3616, 0}}, Case{16384, {8192, 8192, 0}}, Case{0, {0}}}) {
        SCOPED_TRACE(c.samples);
        const RecordBuffer buffer = bufferOf(c.samples);
        std::size_t position = 0;
        std::vector<std::size_t> blocks;
        std::vector<float> played;
        // The feed moves position forward itself and signals the end by returning 0. The cap of 10
        // blocks stops the loop if that 0 fails to come.
        do {
            std::vector<float> out;
            blocks.push_back(feedStereoBlock(buffer, position, out));
            EXPECT_EQ(out.size(), blocks.back() * 2);
            played.insert(played.end(), out.begin(), out.end());
        } while (blocks.back() != 0 && blocks.size() < 10);
        EXPECT_EQ(blocks, c.blocks);
        ASSERT_EQ(played.size(), c.samples * 2);
        for (std::size_t i = 0; i < c.samples; ++i) {
            // Mono samples are interleaved as left and right, so frame i occupies slots 2i and 2i
            // + 1 with equal values.
            ASSERT_EQ(played[2 * i], static_cast<float>(i)) << "left of frame " << i;
            ASSERT_EQ(played[2 * i + 1], static_cast<float>(i)) << "right of frame " << i;
        }
    }
}

TEST(RecordFeed, TwentySecondsOfCaptureAppendWithoutMovingEarlierSamples) {
    RecordBuffer buffer;
    std::vector<float> block(882); // one 20 ms delivery at 44.1 kHz
    float next = 0;
    const float* first = nullptr;
    for (int delivery = 0; delivery < 1000; ++delivery) {
        for (float& s : block)
            s = next++;
        buffer.append(block.data(), block.size());
        // The address is taken after the first append and compared at the end; storage that
        // reallocated while growing could change it.
        if (!first) first = &buffer.at(0);
    }
    // 1000 deliveries of 882 samples make 882000, and at 4 bytes per float 3528000 bytes.
    EXPECT_EQ(buffer.size(), 882000u);
    EXPECT_EQ(buffer.byteSize(), 3528000u);
    EXPECT_EQ(&buffer.at(0), first) << "the first sample never moved";
    // Reads both sides of the first chunk boundary and the last sample, where an indexing error
    // would show.
    for (std::size_t i :
         {std::size_t{0}, RecordBuffer::kChunkSamples - 1, RecordBuffer::kChunkSamples, std::size_t{881999}})
        EXPECT_EQ(buffer.at(i), static_cast<float>(i));
    buffer.clear();
    EXPECT_EQ(buffer.size(), 0u);
}

} // namespace
