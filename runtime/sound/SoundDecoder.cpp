// Decoding through libsndfile's virtual I/O over the bytes, then conversion to the mix format.
#include "runtime/sound/SoundDecoder.h"

#include "runtime/sound/AudioFormat.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt {

namespace {

struct MemoryFile {
    const std::vector<std::uint8_t>* bytes;
    sf_count_t offset{0};
};

sf_count_t fileLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes->size());
}

sf_count_t fileSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t size = static_cast<sf_count_t>(f->bytes->size());
    sf_count_t base = whence == SEEK_CUR ? f->offset : whence == SEEK_END ? size : 0;
    sf_count_t to = base + offset;
    if (to < 0 || to > size) return -1;
    f->offset = to;
    return to;
}

sf_count_t fileRead(void* ptr, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t size = static_cast<sf_count_t>(f->bytes->size());
    sf_count_t n = std::clamp<sf_count_t>(size - f->offset, 0, std::max<sf_count_t>(count, 0));
    if (n > 0) std::memcpy(ptr, f->bytes->data() + f->offset, static_cast<std::size_t>(n));
    f->offset += n;
    return n;
}

sf_count_t fileWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t fileTell(void* user) { return static_cast<MemoryFile*>(user)->offset; }

} // namespace

std::optional<std::vector<float>> decodeSound(const std::vector<std::uint8_t>& bytes, std::string& error) {
    SF_VIRTUAL_IO io{fileLength, fileSeek, fileRead, fileWrite, fileTell};
    MemoryFile file{&bytes};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) {
        error = sf_strerror(nullptr);
        return std::nullopt;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        sf_close(sf);
        error = "no channels or no sample rate";
        return std::nullopt;
    }
    std::vector<float> samples;
    std::vector<float> chunk(4096 * static_cast<std::size_t>(info.channels));
    while (true) {
        sf_count_t got = sf_readf_float(sf, chunk.data(), 4096);
        if (got <= 0) break;
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    // A read error part-way keeps what was decoded before it.
    if (sf_error(sf) != SF_ERR_NO_ERROR) error = sf_strerror(sf);
    sf_close(sf);
    return toMixFormat(samples, info.channels, info.samplerate);
}

std::vector<float> toMixFormat(const std::vector<float>& samples, int channels, int rate) {
    std::size_t ch = static_cast<std::size_t>(std::max(channels, 1));
    std::size_t frames = samples.size() / ch;
    auto left = [&](std::size_t i) { return samples[i * ch]; };
    auto right = [&](std::size_t i) { return samples[i * ch + (ch > 1 ? 1 : 0)]; };
    std::vector<float> out;
    if (rate == kMixRate) {
        out.resize(frames * 2);
        for (std::size_t i = 0; i < frames; ++i) {
            out[2 * i] = left(i);
            out[2 * i + 1] = right(i);
        }
        return out;
    }
    if (frames == 0 || rate <= 0) return out;
    double step = static_cast<double>(rate) / kMixRate; // source frames per output frame
    auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(frames) / step));
    out.resize(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * step;
        auto k = std::min(static_cast<std::size_t>(at), frames - 1);
        std::size_t k1 = std::min(k + 1, frames - 1);
        auto a = static_cast<float>(at - static_cast<double>(k));
        out[2 * i] = left(k) + a * (left(k1) - left(k));
        out[2 * i + 1] = right(k) + a * (right(k1) - right(k));
    }
    return out;
}

} // namespace rt
