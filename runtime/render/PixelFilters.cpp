/*
 * Changes premultiplied pixels in place; applyFilter() picks the operation by the filter's type.
 * The colour operations work on straight values and premultiply again, whereas blur works on the
 * premultiplied bytes directly, and glow blurs a copy of the alpha channel and mixes it with the
 * content. Blur and glow share blurRadius(), passes() and blurChannel(). filterReach() uses the
 * same radius and pass count, so a change to either helper changes the margin with it.
 */
#include "runtime/render/PixelFilters.h"

#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace rt {

namespace {

// Half the blur width in buffer pixels, rounded: blur 5 at scale 1 gives 3. The cap at 255 is
// taken before the cast, so a huge value does not overflow the int.
int blurRadius(double blur, double scale) {
    if (!std::isfinite(blur) || !std::isfinite(scale) || blur <= 0) return 0;
    return int(std::min(255.0, std::round(blur * scale / 2)));
}

int passes(int quality) { return std::clamp(quality, 0, 15); }

// One box pass along a line of n samples, `step` bytes apart; outside the line counts as zero.
void blurLine(uint8_t* p, int n, std::ptrdiff_t step, int r, std::vector<int>& line) {
    // Sums are taken from a copy, because p is overwritten while its earlier samples are still to
    // be subtracted.
    line.resize(n);
    for (int i = 0; i < n; ++i)
        line[i] = p[i * step];
    // sum holds the samples within r of i and slides by adding one and dropping one, so the cost
    // per sample does not grow with r. The divisor stays 2 * r + 1 at the ends, so edges fade:
    // with r = 1, samples 90, 90, 90 become 60, 90, 60.
    int win = 2 * r + 1, sum = 0;
    for (int j = 0; j <= r && j < n; ++j)
        sum += line[j];
    for (int i = 0; i < n; ++i) {
        p[i * step] = uint8_t((sum + win / 2) / win);
        if (i + r + 1 < n) sum += line[i + r + 1];
        if (i - r >= 0) sum -= line[i - r];
    }
}

// Box-blurs one channel of w x h samples: `step` bytes between neighbours in a row, rowBytes between rows.
void blurChannel(uint8_t* base, int w, int h, std::ptrdiff_t step, std::ptrdiff_t rowBytes, int rx, int ry,
                 int count) {
    std::vector<int> line;
    for (int pass = 0; pass < count; ++pass) {
        if (rx > 0)
            for (int y = 0; y < h; ++y)
                blurLine(base + y * rowBytes, w, step, rx, line);
        if (ry > 0)
            for (int x = 0; x < w; ++x)
                blurLine(base + x * step, h, rowBytes, ry, line);
    }
}

uint8_t clampByte(double v) { return uint8_t(std::clamp(std::round(v), 0.0, 255.0)); }

} // namespace

void applyColorTransform(const PixelBuffer& buf, const ColorTransform& ct) {
    for (int y = 0; y < buf.height; ++y) {
        uint32_t* row = buf.row(y);
        for (int x = 0; x < buf.width; ++x)
            row[x] = BitmapData::premultiply(ct.apply(BitmapData::unpremultiply(row[x])));
    }
}

void applyColorMatrix(const PixelBuffer& buf, const ColorMatrixFilter& f) {
    const auto& m = f.matrix;
    for (int y = 0; y < buf.height; ++y) {
        uint32_t* row = buf.row(y);
        for (int x = 0; x < buf.width; ++x) {
            uint32_t p = BitmapData::unpremultiply(row[x]);
            double in[4] = {double((p >> 16) & 0xFF), double((p >> 8) & 0xFF), double(p & 0xFF),
                            double(p >> 24)};
            uint8_t out[4];
            for (int c = 0; c < 4; ++c) {
                // Five numbers make one output channel: factors for red, green, blue and alpha,
                // then an offset in 0..255 units. With 1, 0, 0, 0, 20 for red, 250 becomes 270 and
                // is clamped to 255.
                const double* k = &m[c * 5];
                out[c] = clampByte(k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4]);
            }
            row[x] = BitmapData::premultiply((uint32_t(out[3]) << 24) | (uint32_t(out[0]) << 16) |
                                             (uint32_t(out[1]) << 8) | out[2]);
        }
    }
}

void applyBlur(const PixelBuffer& buf, const BlurFilter& f, double scale) {
    int rx = blurRadius(f.blurX, scale), ry = blurRadius(f.blurY, scale), n = passes(f.quality);
    if ((rx == 0 && ry == 0) || n == 0) return;
    auto* bytes = reinterpret_cast<uint8_t*>(buf.data);
    // Premultiplied channels blurred alike stay premultiplied (colour never exceeds alpha).
    for (int c = 0; c < 4; ++c)
        blurChannel(bytes + c, buf.width, buf.height, 4, std::ptrdiff_t(buf.stride) * 4, rx, ry, n);
}

void applyGlow(const PixelBuffer& buf, const GlowFilter& f, double scale) {
    int w = buf.width, h = buf.height;
    std::vector<uint8_t> plane(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            plane[size_t(y) * w + x] = uint8_t(buf.row(y)[x] >> 24);
    blurChannel(plane.data(), w, h, 1, w, blurRadius(f.blurX, scale), blurRadius(f.blurY, scale),
                passes(f.quality));

    double strength = std::isfinite(f.strength) ? std::max(0.0, f.strength) : 0;
    double glowAlpha = std::isfinite(f.alpha) ? std::clamp(f.alpha, 0.0, 1.0) : 0;
    double gr = ((f.color >> 16) & 0xFF), gg = ((f.color >> 8) & 0xFF), gb = (f.color & 0xFF);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = buf.row(y);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            double ca = (p >> 24) / 255.0;
            double blurred = plane[size_t(y) * w + x] / 255.0;
            // With blurred alpha 51 (0.2), strength 2 and glow alpha 1, an outer glow has g = 0.4,
            // and a wholly transparent pixel ends at alpha 102.
            double g = std::min(1.0, (f.inner ? 1 - blurred : blurred) * strength) * glowAlpha;
            // Weights of the glow and of the content in the result.
            double wg, wc;
            // An inner glow lies over the content and only inside it: without knockout, alpha
            // stays ca * g + ca * (1 - g) = ca. An outer glow lies behind, showing through the 1 -
            // ca that the content leaves.
            if (f.inner) {
                wg = ca;
                wc = f.knockout ? 0 : 1 - g;
            } else {
                wg = 1 - ca;
                wc = f.knockout ? 0 : 1;
            }
            double k = g * wg;
            uint8_t a = clampByte(k * 255 + wc * (p >> 24));
            uint8_t r = clampByte(k * gr + wc * ((p >> 16) & 0xFF));
            uint8_t gch = clampByte(k * gg + wc * ((p >> 8) & 0xFF));
            uint8_t b = clampByte(k * gb + wc * (p & 0xFF));
            // Keeps each colour within alpha, as premultiplied pixels require.
            r = std::min(r, a), gch = std::min(gch, a), b = std::min(b, a);
            row[x] = (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(gch) << 8) | b;
        }
    }
}

void applyFilter(const PixelBuffer& buf, const Filter& filter, double scale) {
    if (auto* m = std::get_if<ColorMatrixFilter>(&filter))
        applyColorMatrix(buf, *m);
    else if (auto* g = std::get_if<GlowFilter>(&filter))
        applyGlow(buf, *g, scale);
    else if (auto* b = std::get_if<BlurFilter>(&filter))
        applyBlur(buf, *b, scale);
}

// Sums the reaches, so that each filter has room to spread what the one before it left. Blur 4 at
// scale 2 with 3 passes gives 4 * 3 + 1 = 13. An inner glow or a colour matrix adds nothing.
int filterReach(const FilterList& filters, double scale, bool horizontal) {
    int reach = 0;
    for (const auto& f : filters) {
        if (auto* g = std::get_if<GlowFilter>(&f)) {
            if (!g->inner)
                reach += blurRadius(horizontal ? g->blurX : g->blurY, scale) * passes(g->quality) + 1;
        } else if (auto* b = std::get_if<BlurFilter>(&f)) {
            reach += blurRadius(horizontal ? b->blurX : b->blurY, scale) * passes(b->quality) + 1;
        }
    }
    return reach;
}

} // namespace rt
