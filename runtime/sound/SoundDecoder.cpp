// Decoding through libsndfile's virtual I/O over the bytes, converted to the mix format as it is read.
#include "runtime/sound/SoundDecoder.h"

#include "runtime/sound/MixConverter.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace rt {

namespace {

struct MemoryFile {
    // Not owned: the vector must outlive the SNDFILE opened over it.
    const std::vector<std::uint8_t>* bytes;
    sf_count_t offset{0};
};

sf_count_t fileLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes->size());
}

sf_count_t fileSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t size = static_cast<sf_count_t>(f->bytes->size());
    // Any whence other than SEEK_CUR and SEEK_END counts from the start. With 100 bytes, SEEK_END
    // and -10 gives 90, while SEEK_END and 1 gives 101, which returns -1 and leaves the position
    // as it was.
    sf_count_t base = whence == SEEK_CUR ? f->offset : whence == SEEK_END ? size : 0;
    sf_count_t to = base + offset;
    if (to < 0 || to > size) return -1;
    f->offset = to;
    return to;
}

sf_count_t fileRead(void* ptr, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t size = static_cast<sf_count_t>(f->bytes->size());
    // A read at the end comes up short instead of failing: with 100 bytes and the position at 90,
    // a request for 64 copies 10 and the next returns 0. A negative count is raised to 0 so that
    // clamp's upper bound is not below its lower one.
    sf_count_t n = std::clamp<sf_count_t>(size - f->offset, 0, std::max<sf_count_t>(count, 0));
    if (n > 0) std::memcpy(ptr, f->bytes->data() + f->offset, static_cast<std::size_t>(n));
    f->offset += n;
    return n;
}

sf_count_t fileWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t fileTell(void* user) { return static_cast<MemoryFile*>(user)->offset; }

} // namespace

Result<DecodedSound> decodeSound(const std::vector<std::uint8_t>& bytes, std::size_t maxFrames) {
    SF_VIRTUAL_IO io{fileLength, fileSeek, fileRead, fileWrite, fileTell};
    MemoryFile file{&bytes};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    // There is no handle to ask after a failed open; libsndfile reports that error for a null one.
    if (!sf) return fail(sf_strerror(nullptr));
    // Declared after io and file, so every return closes sf while the data its callbacks use still
    // exists.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> closer(sf, sf_close);
    if (info.channels < 1) return fail("no channels");
    if (info.samplerate < kMinSoundRate || info.samplerate > kMaxSoundRate)
        return fail("sample rate " + std::to_string(info.samplerate) + " Hz is outside " +
                    std::to_string(kMinSoundRate) + ".." + std::to_string(kMaxSoundRate) + " Hz");
    constexpr sf_count_t kChunkFrames = 1024;
    MixConverter converter(info.channels, info.samplerate);
    // One float per channel per frame, so a stereo source needs 2048; sf_readf_float counts in
    // frames, not floats.
    std::vector<float> chunk(kChunkFrames * static_cast<std::size_t>(info.channels));
    while (true) {
        sf_count_t got = sf_readf_float(sf, chunk.data(), kChunkFrames);
        // Both the end of the data and a read error land here; sf_error after the loop tells them
        // apart.
        if (got <= 0) break;
        converter.push(chunk.data(), static_cast<std::size_t>(got));
        // Tested after each chunk, so an overlong sound is refused without decoding the rest. The
        // message gives whole seconds: the default limit reads as 600 s.
        if (converter.projectedFrames() > maxFrames)
            return fail("longer than " + std::to_string(maxFrames / kMixRate) + " s at " +
                        std::to_string(kMixRate) + " Hz; refused");
    }
    DecodedSound decoded;
    // A read error part-way keeps what was decoded before it.
    if (sf_error(sf) != SF_ERR_NO_ERROR) decoded.warning = sf_strerror(sf);
    decoded.frames = converter.finish();
    return decoded;
}

} // namespace rt
