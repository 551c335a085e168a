// The sound device through SDL2 audio (loaded when the device is first opened). Its callback thread only pops
// blocks from a lock-free ring; the main thread keeps the ring filled a few tens of milliseconds ahead.
#pragma once

#include "runtime/sound/SampleRing.h"
#include "runtime/sound/SoundSink.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace rt {

struct SdlAudio;

class SdlDeviceSink : public SoundSink {
public:
    // The default output device, or null with the reason in `error`.
    static std::unique_ptr<SdlDeviceSink> open(std::string& error);
    ~SdlDeviceSink() override;
    SdlDeviceSink(const SdlDeviceSink&) = delete;
    SdlDeviceSink& operator=(const SdlDeviceSink&) = delete;

    void wake(double nowMs) override;
    void sleep() override;
    std::size_t framesWanted(double nowMs) override;
    void write(const float* frames, std::size_t count) override;
    bool drained() const override { return m_ring.size() == 0; }

    // Device callbacks that found the ring short of frames.
    std::uint64_t underruns() const { return m_underruns.load(std::memory_order_relaxed); }

private:
    explicit SdlDeviceSink(const SdlAudio& sdl) : m_sdl(sdl) {}
    static void callback(void* self, std::uint8_t* stream, int length);

    const SdlAudio& m_sdl;
    std::uint32_t m_device{0};
    SampleRing m_ring{16384 * 2};
    std::atomic<std::uint64_t> m_underruns{0};
};

} // namespace rt
