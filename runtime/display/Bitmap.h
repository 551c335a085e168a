// A display object that shows a BitmapData at its own origin, one unit a pixel.
#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

#include <memory>

namespace rt {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);
    ~Bitmap() override;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    const std::shared_ptr<BitmapData>& bitmapData() const { return m_data; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool on);
    // Kept for callers that set it; the renderer draws at the exact transform either way.
    bool pixelSnapping() const { return m_pixelSnapping; }
    void setPixelSnapping(bool on) { m_pixelSnapping = on; }

    Rectangle localBounds(bool withStrokes) const override;
    bool hitContent(Point local) const override { return localBounds(false).contains(local); }
    std::string className() const override { return "Bitmap"; }

private:
    std::shared_ptr<BitmapData> m_data;
    bool m_smoothing{false};
    bool m_pixelSnapping{true};
};

} // namespace rt
