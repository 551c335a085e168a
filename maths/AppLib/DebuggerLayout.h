// The debug overlay's geometry as plain arithmetic: the header row of buttons and the two panels
// for a layout and a height share, both for the design size G holds.
#pragma once

#include <vector>

namespace AppLib::debugger {

constexpr double HEAD_HEIGHT = 24;
constexpr double SIDE_MARGIN = 3;
constexpr double MIN_PANEL_SIZE = 50;
constexpr double TITLE_BAR_HEIGHT = 20;

// The height share in whole tenths, so that steps of 0.1 land exactly on 0.3 and 1.
constexpr int MIN_SHARE_TENTHS = 3;
constexpr int MAX_SHARE_TENTHS = 10;
constexpr int START_SHARE_TENTHS = 3;
int growShare(int tenths);
int shrinkShare(int tenths);

// Left edges of buttons in one row centred across `width`: each stands after its gap, the first
// after half of what the row leaves free.
std::vector<double> headerButtonLefts(double width, const std::vector<double>& gaps,
                                      const std::vector<double>& widths);

struct PanelFrame {
    bool shown{false};
    double x{0};
    double y{0};
    double width{0};
    double height{0};
};

struct PanelLayout {
    PanelFrame log;
    PanelFrame watch;
};

// Layout 1: log and watch side by side; 2: the log alone; 3: the watch alone. The panels stand on
// the bottom of the design area and take the share of the height below the header.
PanelLayout panelLayout(int showType, int shareTenths, double width, double height);

} // namespace AppLib::debugger
