/*
 * Computes positions from its arguments alone and keeps no state. The share stepped by growShare
 * and shrinkShare is handed back in by the caller to panelLayout, while the header row is worked
 * out independently of it.
 */
#include "maths/AppLib/DebuggerLayout.h"

#include <algorithm>
#include <numeric>

namespace AppLib::debugger {

int growShare(int tenths) { return std::min(tenths + 1, MAX_SHARE_TENTHS); }

int shrinkShare(int tenths) { return std::max(tenths - 1, MIN_SHARE_TENTHS); }

std::vector<double> headerButtonLefts(double width, const std::vector<double>& gaps,
                                      const std::vector<double>& widths) {
    // Gaps and widths are used in pairs; what the longer list has beyond the shorter is ignored.
    const std::size_t n = std::min(gaps.size(), widths.size());
    const double row = std::accumulate(gaps.begin(), gaps.begin() + static_cast<long>(n), 0.0) +
                       std::accumulate(widths.begin(), widths.begin() + static_cast<long>(n), 0.0);
    std::vector<double> lefts;
    // Width 100, gaps 0 and 10, widths 20 and 30: the row is 60, x starts at 20 and the lefts are
    // 20 and 50.
    double x = (width - row) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        x += gaps[i];
        lefts.push_back(x);
        x += widths[i];
    }
    return lefts;
}

PanelLayout panelLayout(int showType, int shareTenths, double width, double height) {
    const double free = height - HEAD_HEIGHT - 2 * SIDE_MARGIN;
    const double panelWidth =
        std::max(showType == 1 ? (width - 3 * SIDE_MARGIN) / 2 : width - 2 * SIDE_MARGIN, MIN_PANEL_SIZE);
    const double panelHeight = std::max(free * shareTenths / 10, MIN_PANEL_SIZE);
    // Height 600 and share 3: free is 570, the panel 171 high and top 426, so it ends at 597, one
    // margin above the bottom.
    const double top = std::max(free * (10 - shareTenths) / 10, 0.0) + HEAD_HEIGHT + SIDE_MARGIN;

    PanelLayout layout;
    if (showType != 3) layout.log = {true, SIDE_MARGIN, top, panelWidth, panelHeight};
    if (showType != 2) {
        const double x = showType == 1 ? 2 * SIDE_MARGIN + panelWidth : SIDE_MARGIN;
        layout.watch = {true, x, top, panelWidth, panelHeight};
    }
    return layout;
}

} // namespace AppLib::debugger
