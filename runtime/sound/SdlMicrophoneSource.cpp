/*
 * Captures mono floats from the default SDL recording device. SDL's audio thread pushes them into
 * the ring in callback(), and the main thread empties it in read(). The object holds SDL's audio
 * subsystem from construction to destruction, while the device is open only between start() and
 * stop().
 */
#include "runtime/sound/SdlMicrophoneSource.h"

#include "runtime/core/Debug.h"
#include "runtime/sound/QuietAlsa.h"
#include "runtime/sound/SdlAudio.h"

namespace rt {

std::shared_ptr<SdlMicrophoneSource> SdlMicrophoneSource::findDefault() {
    auto sdl = sdlAudio();
    if (!sdl) {
        debug("microphone: " + sdl.error());
        return nullptr;
    }
    // Built before the device count is asked for, because its constructor initialises the audio
    // subsystem. If no device is found, the destructor releases it.
    auto source = std::make_shared<SdlMicrophoneSource>(**sdl);
    if ((*sdl)->numAudioDevices(1) <= 0) return nullptr;
    const char* name = (*sdl)->audioDeviceName(0, 1);
    source->m_name = name ? name : "microphone";
    return source;
}

SdlMicrophoneSource::SdlMicrophoneSource(const SdlAudio& sdl) : m_sdl(sdl) {
    quietAlsaDiagnostics();
    m_sdl.initSubSystem(SDL_INIT_AUDIO);
}

SdlMicrophoneSource::~SdlMicrophoneSource() {
    stop();
    m_sdl.quitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMicrophoneSource::start(int sampleRate) {
    // Closes a device left from an earlier start, whose id would otherwise be overwritten.
    stop();
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlMicrophoneSource::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts from whatever the device delivers to the format asked for.
    m_device = m_sdl.openAudioDevice(nullptr, 1, &want, &have, 0);
    if (m_device == 0) {
        debug(std::string("microphone: cannot open the capture device: ") + m_sdl.getError());
        return false;
    }
    // SDL opens devices paused; capture begins here.
    m_sdl.pauseAudioDevice(m_device, 0);
    return true;
}

void SdlMicrophoneSource::stop() {
    if (m_device == 0) return;
    m_sdl.closeAudioDevice(m_device);
    m_device = 0;
    // Closing has ended the callbacks, so the ring is now quiet. It is emptied so that the next
    // start, perhaps at another rate, does not deliver old samples.
    std::vector<float> drop(m_ring.size());
    m_ring.pop(drop.data(), drop.size());
}

void SdlMicrophoneSource::read(std::vector<float>& out) {
    std::size_t n = m_ring.size();
    if (n == 0) return;
    std::size_t at = out.size();
    out.resize(at + n);
    // Samples pushed since size() was read wait for the next read, as pop() takes at most n.
    out.resize(at + m_ring.pop(out.data() + at, n));
}

void SdlMicrophoneSource::callback(void* user, std::uint8_t* stream, int length) {
    auto* self = static_cast<SdlMicrophoneSource*>(user);
    // When the main thread falls behind by a second, the newest samples are dropped.
    self->m_ring.push(reinterpret_cast<const float*>(stream),
                      static_cast<std::size_t>(length) / sizeof(float));
}

} // namespace rt
