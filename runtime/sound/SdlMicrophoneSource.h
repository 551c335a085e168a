// The default capture device through SDL2 (loaded when the device is first looked for); its callback thread
// only pushes into a lock-free ring.
#pragma once

#include "runtime/sound/MicrophoneSource.h"
#include "runtime/sound/SampleRing.h"

#include <cstdint>
#include <memory>

namespace rt {

struct SdlAudio;

class SdlMicrophoneSource : public MicrophoneSource {
public:
    // Null when the machine has no capture device.
    static std::shared_ptr<SdlMicrophoneSource> findDefault();
    explicit SdlMicrophoneSource(const SdlAudio& sdl);
    ~SdlMicrophoneSource() override;
    SdlMicrophoneSource(const SdlMicrophoneSource&) = delete;
    SdlMicrophoneSource& operator=(const SdlMicrophoneSource&) = delete;

    std::string name() const override { return m_name; }
    bool start(int sampleRate) override;
    void stop() override;
    void read(std::vector<float>& out) override;

private:
    static void callback(void* self, std::uint8_t* stream, int length);

    const SdlAudio& m_sdl;
    std::string m_name;
    std::uint32_t m_device{0};
    SampleRing m_ring{44100};
};

} // namespace rt
