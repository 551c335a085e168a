// Pixels that code can read, write and draw into: premultiplied ARGB32 in native byte order, one
// 32-bit word a pixel, rows packed (the layout cairo image surfaces use, so the renderer wraps them).
#pragma once

#include "runtime/core/ColorTransform.h"
#include "runtime/core/Matrix.h"
#include "runtime/core/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class Bitmap;
class DisplayObject;

class BitmapData {
public:
    // Largest side and area accepted; a bad size gives an empty 0 x 0 bitmap and a debug line.
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = 16777216;

    // fillColor is unpremultiplied 0xAARRGGBB; an opaque bitmap ignores its alpha.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                              uint32_t fillColor = 0xFFFFFFFF) {
        return std::make_shared<BitmapData>(width, height, transparent, fillColor);
    }
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rectangle rect() const { return {0, 0, double(m_width), double(m_height)}; }
    bool transparent() const { return m_transparent; }

    // Unpremultiplied 0xAARRGGBB (rounded to nearest); 0 outside the bitmap.
    uint32_t getPixel32(int x, int y) const;
    // 0xRRGGBB without alpha.
    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    // Writes an unpremultiplied colour; outside the bitmap nothing happens.
    void setPixel32(int x, int y, uint32_t argb);
    // Replaces every pixel of the rectangle (clipped to the bitmap) with the colour.
    void fillRect(const Rectangle& rect, uint32_t argb);
    // Replaces the pixels at destPoint with the source rectangle of source (both clipped).
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint);
    // Renders a display object and its subtree over the pixels, with matrix mapping the object's own
    // space into the bitmap, the colour transform applied to everything drawn, drawing limited to clip
    // and bitmaps inside smoothed when smoothing is on. Implemented by the renderer.
    void draw(const DisplayObject& source, const Matrix& matrix = {},
              const ColorTransform& colorTransform = {}, std::optional<Rectangle> clip = std::nullopt,
              bool smoothing = false);
    // Frees the pixels; the bitmap becomes 0 x 0 and every later call does nothing.
    void dispose();

    // Raw premultiplied pixels, width() words a row.
    const uint32_t* data() const { return m_pixels.data(); }
    uint32_t* data() { return m_pixels.data(); }
    int strideBytes() const { return m_width * 4; }
    // Bumps on every change of the pixels.
    uint64_t version() const { return m_version; }
    // Call after writing through data(): shown bitmaps are redrawn.
    void markChanged();

    static uint32_t premultiply(uint32_t argb);
    static uint32_t unpremultiply(uint32_t premultiplied);

private:
    friend class Bitmap;
    void addUser(Bitmap* user);
    void removeUser(Bitmap* user);
    uint32_t stored(uint32_t argb) const { return premultiply(m_transparent ? argb : (argb | 0xFF000000)); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width{0};
    int m_height{0};
    bool m_transparent{true};
    std::vector<uint32_t> m_pixels;
    uint64_t m_version{0};
    std::vector<Bitmap*> m_users; // Bitmaps showing these pixels; each removes itself when it goes
};

} // namespace rt
