// Widened layout arithmetic.
#include "shelf/model/WidenedLayout.h"

#include "runtime/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace shelf {

namespace {
// The finite test matters for infinity, which would pass `v > 0` and spread through the divisions
// below.
bool positive(double v) { return std::isfinite(v) && v > 0; }
} // namespace

WidenedLayout WidenedLayout::compute(double fullScreenWidth, double fullScreenHeight, double stageHeight) {
    WidenedLayout layout;
    if (!positive(stageHeight)) {
        rt::debug("shelf: stage height " + std::to_string(stageHeight) + " unusable, using " +
                  std::to_string(int(rt::kDesignHeight)));
        stageHeight = rt::kDesignHeight;
    }
    // Both sides are replaced together even if just one is unusable, so a real side is never
    // paired with a design side in the ratio.
    if (!positive(fullScreenWidth) || !positive(fullScreenHeight)) {
        rt::debug("shelf: screen size " + std::to_string(fullScreenWidth) + " x " +
                  std::to_string(fullScreenHeight) + " unusable, using the 4:3 design area");
        fullScreenWidth = rt::kDesignWidth;
        fullScreenHeight = rt::kDesignHeight;
    }
    layout.m_fullwidth = std::max(fullScreenWidth, fullScreenHeight);
    layout.m_fullheight = std::min(fullScreenWidth, fullScreenHeight);
    // Scales the long side by stage height over short side: 1920 x 1080, or 1080 x 1920, at stage
    // height 768 gives about 1365.3, hence a margin m() of about 170.7.
    layout.m_newwidth = layout.m_fullwidth * stageHeight / layout.m_fullheight;
    layout.m_newheight = stageHeight;
    return layout;
}

rt::Rectangle WidenedLayout::welcomeMidRect(double ownWidth, double ownHeight, double welcomerate) const {
    if (!positive(welcomerate)) welcomerate = 1;
    double w = ownWidth / welcomerate;
    double h = ownHeight / welcomerate;
    // A 400 x 200 picture at rate 2 becomes 200 x 100, and on a 1024 x 768 area lands at (412,
    // 334).
    return {(m_newwidth - w) / 2, (m_newheight - h) / 2, w, h};
}

double WidenedLayout::welcomeRate(double backgroundPictureHeight, double stageHeight) {
    if (!positive(backgroundPictureHeight) || !positive(stageHeight)) {
        rt::debug("shelf: welcome picture height " + std::to_string(backgroundPictureHeight) +
                  " unusable, welcome rate 1");
        return 1;
    }
    // A background 1536 high on a 768 stage gives 2, by which welcomeMidRect then divides the
    // centre picture's size.
    return backgroundPictureHeight / stageHeight;
}

} // namespace shelf
