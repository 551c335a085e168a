// The shelf's layout widened to the screen's aspect ratio, and the welcome screen's sizes derived from it.
#pragma once

#include "runtime/core/DesignSize.h"
#include "runtime/core/Rectangle.h"

namespace shelf {

// The design area is 1024 x 768 points, shown at the screen's full height and centred, so the visible
// area spans x = -m .. 1024 + m. Landscape is assumed whatever the orientation: the larger screen side is
// taken as the width.
class WidenedLayout {
public:
    static constexpr double webBarHeight = 32;

    // A screen size that is not positive (or not a number) falls back to the design area, 4:3 with m = 0.
    static WidenedLayout compute(double fullScreenWidth, double fullScreenHeight,
                                 double stageHeight = rt::kDesignHeight);

    double fullwidth() const { return m_fullwidth; }
    double fullheight() const { return m_fullheight; }
    double newwidth() const { return m_newwidth; }
    double newheight() const { return m_newheight; }
    // Margin by which the visible area reaches beyond the design area on each side; negative below 4:3.
    double m() const { return (m_newwidth - rt::kDesignWidth) / 2; }

    // Web views: full screen, and under the 32-point web bar.
    rt::Rectangle fullScreenRect() const { return {-m(), 0, m_newwidth, m_newheight}; }
    rt::Rectangle underBarRect() const {
        return {-m(), webBarHeight, m_newwidth, m_newheight - webBarHeight};
    }
    // The scroll pane grows by 2m (narrows on a screen below 4:3).
    double scrollPaneWidth(double laidOutWidth) const { return laidOutWidth + 2 * m(); }
    // x of the welcome container, -m on the design stage.
    double welcomeX(double stageWidth) const { return (stageWidth - m_newwidth) / 2; }
    // The welcome centre picture, sized by `welcomerate` and centred on the widened area.
    rt::Rectangle welcomeMidRect(double ownWidth, double ownHeight, double welcomerate) const;

    // Height of the welcome background picture / stage height. A picture without height gives 1, so the
    // centre picture keeps its own size.
    static double welcomeRate(double backgroundPictureHeight, double stageHeight = rt::kDesignHeight);

private:
    double m_fullwidth{rt::kDesignWidth};
    double m_fullheight{rt::kDesignHeight};
    double m_newwidth{rt::kDesignWidth};
    double m_newheight{rt::kDesignHeight};
};

} // namespace shelf
