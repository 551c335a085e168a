// The coordinate chart's arithmetic as plain functions: cell size and label interval by scale, grid
// and label positions, where the label row and column go, the coordinate rule and the zoom step.
#pragma once

#include <string>
#include <vector>

namespace qzMath::chart {

constexpr double BASE_CELL = 40;
constexpr double MIN_SCALE = 0.25;
constexpr double MAX_SCALE = 2.5;
constexpr double SCALE_STEP = 0.25;

// 40 points times the scale.
double cellSize(double scale);
// A label every 1 cell from scale 2, every 5 at 0.25 or less, else every 2.
int labelInterval(double scale);

// Remainder of origin / step with the sign of the origin (a negative origin puts the first line just
// outside the area).
double signedRemainder(double origin, double step);
// The grid lines along one axis: from the signed remainder, one per step while below extent. None
// when the step is not positive.
std::vector<double> gridPositions(double origin, double step, double extent);

// The first label along an axis: its position and its cell count from the origin.
struct FirstLabel {
    double position{0};
    int count{0};
};
FirstLabel firstXLabel(double zeroX, double step, int interval);
FirstLabel firstYLabel(double zeroY, double step, int interval);

// The x labels' row: y of the row and whether the labels go above it.
struct LabelRow {
    double y{0};
    bool above{false};
};
LabelRow xLabelRow(double zeroY, double height);
// The y labels' column: x of the column and whether the labels go on its right.
struct LabelColumn {
    double x{0};
    bool right{false};
};
LabelColumn yLabelColumn(double zeroX, double width);

// Whether an axis at the origin coordinate is drawn: strictly inside the extent.
bool axisShown(double origin, double extent);

// n cells times the value per cell in the shortest decimal form, then the unit.
std::string labelText(int count, double valuePerCell, const std::string& unit);

// The coordinate rule: values grow right and up.
double toPixelX(double value, double zeroX, double valuePerCell, double cell);
double toPixelY(double value, double zeroY, double valuePerCell, double cell);
double fromPixelX(double px, double zeroX, double valuePerCell, double cell);
double fromPixelY(double py, double zeroY, double valuePerCell, double cell);

// One zoom step of both scales. Enlarging raises each lit axis by 0.25, shrinking lowers it, held in
// 0.25..2.5; with both lit, a step is refused when either scale already stands at the limit in its
// direction, so their ratio is kept.
struct Scales {
    double x{1};
    double y{1};
    bool operator==(const Scales&) const = default;
};
Scales zoomStep(Scales scales, bool xLit, bool yLit, bool enlarge);

} // namespace qzMath::chart
