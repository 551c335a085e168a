// Sound files (WAV, Ogg, MP3, ...) through the decoder into the mix format.
#include "fuzz/FuzzSupport.h"
#include "runtime/sound/SoundDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    rt::Result<rt::DecodedSound> decoded = rt::decodeSound(fuzz::bytes(data, size));
    if (decoded && decoded->frames.size() % 2 != 0) __builtin_trap(); // stereo frames
    return 0;
}
