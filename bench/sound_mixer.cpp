// The mixer under load: 16 looping channels and one generated stream on the null sink, mixed as
// fast as the machine allows; reports how much faster than real time it runs and the share of one
// core that real-time playback needs.
#include "runtime/core/Clock.h"
#include "runtime/sound/SampleDataEvent.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A 16-bit stereo WAV file of a tone, `ms` long.
std::vector<std::uint8_t> toneWav(double hz, int ms) {
    // Whole frames, rounded down by the unsigned division: 700 ms gives 30870 frames and 123480
    // data bytes, at four bytes a frame. The product wraps once `ms` passes about 97 seconds.
    const std::uint32_t frames = 44100u * ms / 1000u, dataBytes = frames * 4;
    std::vector<std::uint8_t> out;
    // Appends the low `bytes` bytes of v, lowest first, since RIFF fields are little-endian.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 4 bytes for WAVE, 24 for the format
    // chunk and 8 for the data chunk's header make 36.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(44100, 4);
    put(44100 * 4, 4);
    put(4, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        auto s = static_cast<std::int16_t>(3000 * std::sin(2 * M_PI * hz * i / 44100));
        // The cast to unsigned keeps the bit pattern of a negative sample; the same value goes to
        // left and right.
        put(static_cast<std::uint16_t>(s), 2);
        put(static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

void BM_Mix16LoopsAndAStream(benchmark::State& state) {
    rt::VirtualClock clock;
    rt::SoundSystem system(clock, nullptr);
    rt::SoundSystemScope scope(system);
    std::vector<std::shared_ptr<rt::Sound>> sounds;
    std::vector<std::shared_ptr<rt::SoundChannel>> channels;
    for (int i = 0; i < 16; ++i) {
        // Lengths run from 700 to 1255 ms in steps of 37, so the loops wrap at different moments.
        sounds.push_back(rt::Sound::fromBytes(toneWav(200 + 50 * i, 700 + 37 * i)));
        // The huge loop count keeps each channel playing through the whole run, which the channel
        // count at the end relies on.
        channels.push_back(sounds.back()->play(0, INT_MAX, {0.5, 0.0}));
    }
    auto stream = rt::Sound::generated();
    double phase = 0;
    // Each request is answered with 4096 stereo frames. The phase lives outside the handler, so
    // the tone continues smoothly from one request to the next.
    stream->addEventListener(rt::SampleDataEvent::SAMPLE_DATA, [&](rt::Event& e) {
        auto& data = static_cast<rt::SampleDataEvent&>(e).data();
        for (int i = 0; i < 4096; ++i) {
            auto s = static_cast<float>(0.1 * std::sin(phase));
            phase += 2 * M_PI * 330 / 44100;
            data.push_back(s);
            data.push_back(s);
        }
    });
    channels.push_back(stream->play());

    constexpr double kAudioMsPerIteration = 1000;
    double wallSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Moving the virtual clock one second makes the system mix that second of sound at once;
        // the steady clock measures what it really cost.
        clock.advance(kAudioMsPerIteration);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double audioSeconds = static_cast<double>(state.iterations()) * kAudioMsPerIteration / 1000;
    double blocks = audioSeconds * 44100 / 1024; // 1024-frame blocks, as the device takes them
    state.counters["blocks_per_s"] = blocks / wallSeconds;
    // Ten iterations are 10 s of sound; mixed in 0.5 s of wall time, they give 20 times real time
    // and 5 percent of a core.
    state.counters["x_realtime"] = audioSeconds / wallSeconds;
    state.counters["core_pct"] = 100 * wallSeconds / audioSeconds;
    if (system.mixer().channelCount() != 17) state.SkipWithError("a channel stopped");
}
BENCHMARK(BM_Mix16LoopsAndAStream)->Unit(benchmark::kMillisecond);

} // namespace
