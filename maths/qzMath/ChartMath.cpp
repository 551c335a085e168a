/*
 * Stateless arithmetic for the chart, in points measured from the area's upper-left corner. Grid
 * lines and labels both start from signedRemainder(), the labels with a step of whole cells, which
 * is why each label falls on a grid line. The toPixel and fromPixel functions undo one another
 * when given the same origin, value per cell and cell size.
 */
#include "maths/qzMath/ChartMath.h"

#include "runtime/core/DecimalText.h"

#include <algorithm>
#include <cmath>

namespace qzMath::chart {

double cellSize(double scale) { return BASE_CELL * scale; }

int labelInterval(double scale) {
    if (scale >= 2) return 1;
    if (scale <= MIN_SCALE) return 5;
    return 2;
}

double signedRemainder(double origin, double step) { return std::fmod(origin, step); }

std::vector<double> gridPositions(double origin, double step, double extent) {
    std::vector<double> lines;
    // A step of 0 would never reach extent; the negated test also rejects NaN.
    if (!(step > 0) || !std::isfinite(origin)) return lines;
    for (double p = signedRemainder(origin, step); p < extent; p += step)
        lines.push_back(p);
    return lines;
}

FirstLabel firstXLabel(double zeroX, double step, int interval) {
    const double cells = -zeroX / step;
    // Both branches round toward zero, as fmod does, so count and position agree: origin -100 and
    // step 40 give 2 steps and position -20.
    const double n = zeroX < 0 ? std::floor(cells) : std::ceil(cells);
    return {signedRemainder(zeroX, step), static_cast<int>(n) * interval};
}

FirstLabel firstYLabel(double zeroY, double step, int interval) {
    const double cells = zeroY / step;
    // Toward zero again, with the sign turned because values grow upward: origin 100 and step 40
    // give count 2 at position 20.
    const double n = zeroY < 0 ? std::ceil(cells) : std::floor(cells);
    return {signedRemainder(zeroY, step), static_cast<int>(n) * interval};
}

LabelRow xLabelRow(double zeroY, double height) {
    if (zeroY < 0) return {0, false};
    if (zeroY > height) return {height, true};
    // Within 20 points of the bottom edge the labels go above the axis, since below it they would
    // be cut off.
    return {zeroY, zeroY > height - 20};
}

LabelColumn yLabelColumn(double zeroX, double width) {
    if (zeroX < 0) return {0, true};
    if (zeroX > width) return {width, false};
    return {zeroX, zeroX < 20};
}

bool axisShown(double origin, double extent) { return origin > 0 && origin < extent; }

std::string labelText(int count, double valuePerCell, const std::string& unit) {
    return rt::shortestDecimal(count * valuePerCell) + unit;
}

double toPixelX(double value, double zeroX, double valuePerCell, double cell) {
    // With the origin at 500, 0.5 per cell and cells of 40, the value 3 is 6 cells away and lands
    // on 740.
    return zeroX + value / valuePerCell * cell;
}
double toPixelY(double value, double zeroY, double valuePerCell, double cell) {
    return zeroY - value / valuePerCell * cell;
}
double fromPixelX(double px, double zeroX, double valuePerCell, double cell) {
    return (px - zeroX) / cell * valuePerCell;
}
double fromPixelY(double py, double zeroY, double valuePerCell, double cell) {
    return (zeroY - py) / cell * valuePerCell;
}

Scales zoomStep(Scales scales, bool xLit, bool yLit, bool enlarge) {
    const double limit = enlarge ? MAX_SCALE : MIN_SCALE;
    // Exact comparison works because quarter steps have no rounding error in binary and clamp()
    // returns the limit itself.
    if (xLit && yLit && (scales.x == limit || scales.y == limit)) return scales;
    const double step = enlarge ? SCALE_STEP : -SCALE_STEP;
    auto move = [step](double s) { return std::clamp(s + step, MIN_SCALE, MAX_SCALE); };
    if (xLit) scales.x = move(scales.x);
    if (yLit) scales.y = move(scales.y);
    return scales;
}

} // namespace qzMath::chart
