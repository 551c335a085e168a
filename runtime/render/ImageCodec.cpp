/*
 * Converts between PNG or JPEG bytes and bitmaps of premultiplied 32-bit ARGB words. decodeImage()
 * picks a decoder by the leading bytes, and each decoder learns the picture's size and has it
 * checked before a bitmap is allocated. The encoders first copy the pixels into straight, unpadded
 * form. PNG goes through libpng's simplified API, JPEG through libjpeg calls in functions that
 * fill a JpegError and return false. A library failure ends as a debug line and a null or empty
 * result.
 */
#include "runtime/render/ImageCodec.h"

#include "runtime/core/Debug.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <string>

namespace rt {

namespace {

// Pixels are native 32-bit words, so their byte order in memory depends on the machine: 0xAARRGGBB
// lies as BB GG RR AA on little-endian, which is BGRA to the libraries.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The sides are tested before the product, so w * h is taken only of sides within kMaxSide. Zero
// is refused too.
bool acceptableSize(uint64_t w, uint64_t h) {
    return w > 0 && h > 0 && w <= uint64_t(BitmapData::kMaxSide) && h <= uint64_t(BitmapData::kMaxSide) &&
           w * h <= uint64_t(BitmapData::kMaxPixels);
}

std::shared_ptr<BitmapData> decodePng(const std::vector<uint8_t>& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        debug(std::string("decodeImage: bad PNG: ") + image.message);
        return nullptr;
    }
    if (!acceptableSize(image.width, image.height)) {
        debug("decodeImage: PNG too large or empty");
        png_image_free(&image);
        return nullptr;
    }
    // Set between the two read calls, this makes libpng convert grey, palette or 16-bit pictures
    // to 8-bit channels with alpha.
    image.format = kLittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    auto bitmap = BitmapData::create(int(image.width), int(image.height), true, 0);
    if (!png_image_finish_read(&image, nullptr, bitmap->data(), bitmap->strideBytes(), nullptr)) {
        debug(std::string("decodeImage: bad PNG data: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    uint32_t* p = bitmap->data();
    // PNG stores straight alpha and bitmaps hold premultiplied: 0x80FF0000 becomes about
    // 0x80800000. One index runs over all rows, which relies on rows without padding.
    for (size_t i = 0, n = size_t(bitmap->width()) * bitmap->height(); i < n; ++i)
        p[i] = BitmapData::premultiply(p[i]);
    return bitmap;
}

struct JpegError {
    // Has to stay first: onJpegError() casts the pointer to it back to the whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Must not return, as libjpeg does not expect to go on after error_exit. The text is formatted
// before the jump, while info is still intact.
void onJpegError(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

void quietJpegMessage(j_common_ptr) {}

// An error manager that jumps back to err.jump on errors and keeps warnings to itself.
jpeg_error_mgr* quietErrors(JpegError& err) {
    jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    err.mgr.output_message = quietJpegMessage;
    return &err.mgr;
}

// libjpeg reports errors by longjmp, so these two functions keep only trivially destructible locals.
bool jpegSize(const std::vector<uint8_t>& bytes, int& w, int& h, JpegError& err) {
    jpeg_decompress_struct info;
    info.err = quietErrors(err);
    // setjmp gives 0 when called and 1 when onJpegError() jumps back, so this block runs only
    // after an error.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    w = int(std::min<JDIMENSION>(info.image_width, 1u << 30));
    h = int(std::min<JDIMENSION>(info.image_height, 1u << 30));
    jpeg_destroy_decompress(&info);
    return true;
}

bool jpegPixels(const std::vector<uint8_t>& bytes, uint8_t* out, int stride, int height, JpegError& err) {
    jpeg_decompress_struct info;
    info.err = quietErrors(err);
    // A jump point of its own is needed, since the one set in jpegSize() died when that function
    // returned.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // jpeg_read_header() resets this choice and jpeg_start_decompress() acts on it, so it belongs
    // between them. The alpha byte comes out as 255, so no premultiplying is needed.
    info.out_color_space = kLittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height && int(info.output_scanline) < height) {
        JSAMPROW row = out + size_t(info.output_scanline) * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Works in two passes so that the bitmap is created between them, outside the functions that
// longjmp may leave without running destructors.
std::shared_ptr<BitmapData> decodeJpeg(const std::vector<uint8_t>& bytes) {
    JpegError err{};
    int w = 0, h = 0;
    if (!jpegSize(bytes, w, h, err)) {
        debug(std::string("decodeImage: bad JPEG: ") + err.message);
        return nullptr;
    }
    if (!acceptableSize(uint64_t(w), uint64_t(h))) {
        debug("decodeImage: JPEG too large or empty");
        return nullptr;
    }
    auto bitmap = BitmapData::create(w, h, false, 0xFF000000);
    if (!jpegPixels(bytes, reinterpret_cast<uint8_t*>(bitmap->data()), bitmap->strideBytes(), h, err)) {
        debug(std::string("decodeImage: bad JPEG data: ") + err.message);
        return nullptr;
    }
    return bitmap;
}

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};

bool jpegEncode(const uint8_t* pixels, int w, int h, int stride, int quality, unsigned char** out,
                unsigned long* size, JpegError& err) {
    jpeg_compress_struct info;
    info.err = quietErrors(err);
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With *out null and *size 0, libjpeg allocates with malloc and grows the buffer itself; the
    // final pointer and length are set by jpeg_finish_compress().
    jpeg_mem_dest(&info, out, size);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = 4;
    info.in_color_space = kLittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    // Chooses the JPEG's own colour space from in_color_space, which must therefore be set
    // already.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(pixels + size_t(info.next_scanline) * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// stride counts pixels and may exceed w; the result is packed, so callers give its row length as
// width * 4 bytes.
std::vector<uint32_t> unpremultiplied(const uint32_t* pixels, int w, int h, int stride) {
    std::vector<uint32_t> out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[size_t(y) * w + x] = BitmapData::unpremultiply(pixels[size_t(y) * stride + x]);
    return out;
}

} // namespace

std::shared_ptr<BitmapData> decodeImage(const std::vector<uint8_t>& bytes) {
    static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 8 && std::equal(pngSignature, pngSignature + 8, bytes.begin()))
        return decodePng(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return decodeJpeg(bytes);
    debug("decodeImage: neither PNG nor JPEG (" + std::to_string(bytes.size()) + " bytes)");
    return nullptr;
}

std::vector<uint8_t> encodePng(const uint32_t* pixels, int width, int height, int stride) {
    if (!pixels || width <= 0 || height <= 0) return {};
    std::vector<uint32_t> straight = unpremultiplied(pixels, width, height, stride);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = kLittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // One pass into a buffer of the largest size the image can take, cut to what was written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> out(size);
    // size goes in as the capacity and comes back as the length written.
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, straight.data(), width * 4, nullptr)) {
        debug(std::string("encodePng: ") + image.message);
        return {};
    }
    out.resize(size);
    return out;
}

std::vector<uint8_t> encodePng(const BitmapData& bitmap) {
    return encodePng(bitmap.data(), bitmap.width(), bitmap.height(), bitmap.width());
}

// Alpha is ignored after unpremultiplying, so a half-transparent red 0x80800000 is written as full
// red rather than darkened.
std::vector<uint8_t> encodeJpeg(const BitmapData& bitmap, int quality) {
    if (bitmap.width() == 0 || bitmap.height() == 0) return {};
    std::vector<uint32_t> straight =
        unpremultiplied(bitmap.data(), bitmap.width(), bitmap.height(), bitmap.width());
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    JpegError err{};
    bool ok = jpegEncode(reinterpret_cast<const uint8_t*>(straight.data()), bitmap.width(), bitmap.height(),
                         bitmap.width() * 4, std::clamp(quality, 1, 100), &buffer, &size, err);
    std::unique_ptr<unsigned char, FreeDeleter> held(buffer);
    if (!ok) {
        debug(std::string("encodeJpeg: ") + err.message);
        return {};
    }
    return std::vector<uint8_t>(held.get(), held.get() + size);
}

} // namespace rt
