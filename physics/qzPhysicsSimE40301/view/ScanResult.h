// The picture of the CT scan: a square (its art gives the side A) over which each scan lays one
// strip, a transparent A x A bitmap of grey columns along the beam, turned back by the scan's
// angle about the square's centre; a mask keeps the strips inside the square.
#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

#include <memory>

namespace qzPhysicsSimE40301 {

class ScanResult : public rt::MovieClip {
public:
    static constexpr const char* CAGE_TYPE = "cage";
    static constexpr const char* SKULL_TYPE = "skull";
    static constexpr const char* BONE_TYPE = "bone";

    // Takes A from the art's width, then adds the image layer and its mask.
    void onConstructed() override;

    // Draws the part's current frame at scale 1.74, turned by -angle, about the bitmap's centre
    // (its place on the screen plays no part), counts each column's exact black and grey pixels and
    // adds a strip of the columns' opacities, turned by +angle, on top.
    void scan(const rt::MovieClip& part, int angle);
    // Removes every strip, first to last, freeing its pixels.
    void init();

    double paramA() const { return m_paramA; }
    const std::shared_ptr<rt::Sprite>& imageContainer() const { return m_imageContainer; }

    // The drawing of a scan: the part's current frame in a transparent side x side bitmap.
    static std::shared_ptr<rt::BitmapData> drawPart(const rt::MovieClip& part, int angle, double sideA);
    // The strip of a drawing: each column filled with its opacity over 0x666666.
    static std::shared_ptr<rt::BitmapData> stripOf(const rt::BitmapData& drawing, double sideA,
                                                   std::string_view label);

    std::string className() const override { return "ScanResult"; }

private:
    double m_paramA{0};
    std::shared_ptr<rt::Sprite> m_imageContainer;
    std::shared_ptr<rt::Shape> m_containerMask;
};

} // namespace qzPhysicsSimE40301
