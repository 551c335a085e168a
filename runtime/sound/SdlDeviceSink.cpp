/*
 * Plays the mix through an SDL output device. The main thread asks framesWanted() and passes
 * frames to write(), which queues them in the ring; SDL's audio thread takes them out in
 * callback(). wake() and sleep() only unpause and pause the device, so queued frames survive a
 * pause.
 */
#include "runtime/sound/SdlDeviceSink.h"

#include "runtime/sound/AudioFormat.h"
#include "runtime/sound/QuietAlsa.h"
#include "runtime/sound/SdlAudio.h"

#include <algorithm>
#include <string_view>

namespace rt {

namespace {
constexpr int kDeviceFrames = 1024;
// How far the main thread keeps the ring ahead of the device: enough to ride out a slow frame.
constexpr std::size_t kLeadFrames = 3072;
} // namespace

std::unique_ptr<SdlDeviceSink> SdlDeviceSink::open(std::string& error) {
    auto sdl = sdlAudio();
    if (!sdl) {
        error = sdl.error();
        return nullptr;
    }
    const SdlAudio& a = **sdl;
    quietAlsaDiagnostics();
    if (a.initSubSystem(SDL_INIT_AUDIO) != 0) {
        error = a.getError();
        return nullptr;
    }
    const char* driver = a.currentAudioDriver();
    // The dummy driver opens without error but plays nothing, so it is reported as a failure.
    if (driver && std::string_view(driver) == "dummy") {
        a.quitSubSystem(SDL_INIT_AUDIO);
        error = "the audio driver is the dummy driver";
        return nullptr;
    }
    std::unique_ptr<SdlDeviceSink> sink(new SdlDeviceSink(a));
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = &SdlDeviceSink::callback;
    // The sink must exist before the device, as the callback gets its address. SDL opens devices
    // paused, so no callback runs before wake().
    want.userdata = sink.get();
    SDL_AudioSpec have{};
    // Allowing no changes (the last 0) makes SDL convert, so the callback gets stereo floats at
    // the mix rate.
    sink->m_device = a.openAudioDevice(nullptr, 0, &want, &have, 0);
    if (sink->m_device == 0) {
        error = a.getError();
        // The destructor returns early when m_device is 0, so the subsystem is released here,
        // after the error text is copied.
        a.quitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return sink;
}

SdlDeviceSink::~SdlDeviceSink() {
    if (m_device == 0) return;
    m_sdl.closeAudioDevice(m_device); // waits for a running callback
    m_sdl.quitSubSystem(SDL_INIT_AUDIO);
}

void SdlDeviceSink::wake(double) { m_sdl.pauseAudioDevice(m_device, 0); }

void SdlDeviceSink::sleep() { m_sdl.pauseAudioDevice(m_device, 1); }

// The ring counts floats, two per frame: 2048 queued floats are 1024 frames, so 2048 more are
// wanted.
std::size_t SdlDeviceSink::framesWanted(double) {
    std::size_t queued = m_ring.size() / 2;
    return queued >= kLeadFrames ? 0 : kLeadFrames - queued;
}

void SdlDeviceSink::write(const float* frames, std::size_t count) { m_ring.push(frames, count * 2); }

void SdlDeviceSink::callback(void* user, std::uint8_t* stream, int length) {
    auto* self = static_cast<SdlDeviceSink*>(user);
    auto* out = reinterpret_cast<float*>(stream);
    std::size_t wanted = static_cast<std::size_t>(length) / sizeof(float);
    std::size_t got = self->m_ring.pop(out, wanted);
    // A request of 8192 bytes is 2048 floats; if the ring gives 1500, the other 548 become silence
    // and one underrun is counted.
    if (got < wanted) {
        std::fill(out + got, out + wanted, 0.0f);
        self->m_underruns.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace rt
