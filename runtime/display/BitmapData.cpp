/*
 * Stores pixels premultiplied while colours come in and go out unpremultiplied, with the
 * conversion made on each access. Writes are clipped first, then change the pixels and end in
 * markChanged(), which raises the version, invalidates the registered Bitmaps and notifies the
 * frame loop. A write that is clipped away entirely returns before that and causes no redraw.
 */
#include "runtime/display/BitmapData.h"

#include "runtime/core/Debug.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rt {

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : m_transparent(transparent) {
    // The area is computed in 64 bits. 4096 x 4096 just fits kMaxPixels; 8192 x 8192 passes the
    // side test but fails this one.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        int64_t(width) * height > kMaxPixels) {
        debug("BitmapData: invalid size " + std::to_string(width) + " x " + std::to_string(height) +
              ", using 0 x 0");
        return;
    }
    m_width = width;
    m_height = height;
    m_pixels.assign(size_t(width) * height, stored(fillColor));
}

uint32_t BitmapData::premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    // Adding 127 rounds to nearest: 0x80FF0000 has alpha 128, so red is (255 * 128 + 127) / 255 =
    // 128 and the result 0x80800000.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

uint32_t BitmapData::unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    // Low alpha loses precision: at alpha 1 a channel of 200 is stored as 1 and reads back as 255.
    // The cap stops a channel above its alpha, possible through data(), from spilling into its
    // neighbour.
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!inside(x, y)) return 0;
    return unpremultiply(m_pixels[size_t(y) * m_width + x]);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (!inside(x, y)) return;
    m_pixels[size_t(y) * m_width + x] = stored(argb);
    markChanged();
}

namespace {
// The integer pixel span of a rectangle inside 0..w x 0..h; false when nothing is left.
bool clipSpan(const Rectangle& r, int w, int h, int& x0, int& y0, int& x1, int& y1) {
    // Converting a non-finite or out-of-range double to int is undefined, hence this test and the
    // clamps before each cast.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return false;
    // Edges are rounded, not sizes, so spans 0 to 1.5 and 1.5 to 3 both use 2 and leave neither
    // gap nor overlap.
    x0 = int(std::clamp(std::round(r.x), 0.0, double(w)));
    y0 = int(std::clamp(std::round(r.y), 0.0, double(h)));
    x1 = int(std::clamp(std::round(r.x + r.width), 0.0, double(w)));
    y1 = int(std::clamp(std::round(r.y + r.height), 0.0, double(h)));
    return x1 > x0 && y1 > y0;
}
} // namespace

void BitmapData::fillRect(const Rectangle& rect, uint32_t argb) {
    int x0, y0, x1, y1;
    if (!clipSpan(rect, m_width, m_height, x0, y0, x1, y1)) return;
    uint32_t v = stored(argb);
    for (int y = y0; y < y1; ++y)
        std::fill_n(&m_pixels[size_t(y) * m_width + x0], x1 - x0, v);
    markChanged();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint) {
    int sx0, sy0, sx1, sy1;
    if (!clipSpan(sourceRect, source.m_width, source.m_height, sx0, sy0, sx1, sy1)) return;
    if (!std::isfinite(destPoint.x) || !std::isfinite(destPoint.y)) return;
    // Where the clipped source lands, clipped again to this bitmap.
    int dx = int(std::round(destPoint.x)) + (sx0 - int(std::round(sourceRect.x)));
    // What clipping cut from the source's start shifts the target: source y -3 with destination y
    // 10 lands at 13.
    int dy = int(std::round(destPoint.y)) + (sy0 - int(std::round(sourceRect.y)));
    int w = sx1 - sx0, h = sy1 - sy0;
    // Pixels left of or above this bitmap are skipped: dx -4 with w 10 in a bitmap 100 wide skips
    // 4 and copies min(10, 104) - 4 = 6.
    int skipX = std::max(0, -dx), skipY = std::max(0, -dy);
    w = std::min(w, m_width - dx) - skipX;
    h = std::min(h, m_height - dy) - skipY;
    if (w <= 0 || h <= 0) return;
    std::vector<uint32_t> rows(size_t(w) * h); // the source may be this bitmap
    for (int y = 0; y < h; ++y)
        std::copy_n(&source.m_pixels[size_t(sy0 + skipY + y) * source.m_width + sx0 + skipX], w,
                    &rows[size_t(y) * w]);
    for (int y = 0; y < h; ++y) {
        uint32_t* out = &m_pixels[size_t(dy + skipY + y) * m_width + dx + skipX];
        for (int x = 0; x < w; ++x) {
            uint32_t p = rows[size_t(y) * w + x];
            // Nothing is blended. An opaque target takes the full colour with alpha 255, so
            // 0x80800000 becomes 0xFFFF0000.
            out[x] = m_transparent ? p : stored(unpremultiply(p));
        }
    }
    markChanged();
}

void BitmapData::dispose() {
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    // With a zero size, inside() and clipSpan() reject every later access to the emptied vector.
    m_width = m_height = 0;
    markChanged();
}

void BitmapData::markChanged() {
    ++m_version;
    // The list is walked directly, so nothing reached from invalidate() may add or remove a user.
    for (auto* user : m_users)
        user->invalidate();
    FrameLoop::instance().noteChange();
}

void BitmapData::addUser(Bitmap* user) { m_users.push_back(user); }

void BitmapData::removeUser(Bitmap* user) { std::erase(m_users, user); }

} // namespace rt
