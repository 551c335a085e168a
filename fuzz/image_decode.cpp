// PNG and JPEG bytes, as pictures and library bitmaps arrive.
#include "fuzz/FuzzSupport.h"
#include "runtime/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    std::shared_ptr<rt::BitmapData> bitmap = rt::decodeImage(fuzz::bytes(data, size));
    (void)bitmap;
    return 0;
}
