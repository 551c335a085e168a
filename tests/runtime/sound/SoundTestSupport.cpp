/*
 * Makes the sounds and the sound system that the tests run on. Samples are encoded by libsndfile
 * into a temporary file and read back as bytes, so the decoder under test gets real file data. The
 * fixture builds a system on a recording null sink and installs it for the length of a test.
 */
#include "SoundTestSupport.h"

#include <sndfile.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace soundtest {

std::vector<std::uint8_t> encode(const std::vector<float>& samples, int channels, int rate, int format) {
    // The process id and this counter together keep the paths apart when tests run in parallel.
    static std::atomic<int> serial{0};
    auto path = std::filesystem::temp_directory_path() /
                ("kestrova-sound-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) {
        ADD_FAILURE() << "cannot write test sound: " << sf_strerror(nullptr);
        return {};
    }
    // libsndfile counts frames here, not samples, so the interleaved total is divided by the
    // channels.
    sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
    sf_close(f);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

std::vector<std::uint8_t> floatWav(const std::vector<float>& samples, int channels, int rate) {
    return encode(samples, channels, rate, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
}

std::shared_ptr<rt::Sound> constantSound(std::size_t frames, float value) {
    auto sound = rt::Sound::fromBytes(floatWav(std::vector<float>(frames * 2, value), 2, 44100));
    EXPECT_TRUE(sound);
    return sound;
}

SoundFixture::SoundFixture() {
    auto null = std::make_unique<rt::NullSoundSink>();
    null->setRecording(true);
    // The system takes over the sink, so the plain pointer is fetched before the move. It is valid
    // only as long as the system lives.
    sink = null.get();
    system = std::make_unique<rt::SoundSystem>(clock, std::move(null));
    m_systemScope = std::make_unique<rt::SoundSystemScope>(*system);
}

SoundFixture::~SoundFixture() {
    // The scope refers to the system it installed, so it has to end first.
    m_systemScope.reset();
    system.reset();
}

} // namespace soundtest
