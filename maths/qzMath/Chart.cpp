/*
 * Paints the coordinate plane from class-level state: scales, cell sizes, label intervals, values
 * per cell, units and origin. build() makes the layers once and has to precede draw(), which reads
 * the mask's size and repaints background, grid, labels and axes with positions from the chart
 * functions. draw() uses the cell sizes and intervals as it finds them, so they have to be brought
 * up to date beforehand. The main and tip layers are left untouched by a redraw.
 */
#include "maths/qzMath/Chart.h"

#include "maths/AppLib/Helper.h"
#include "maths/qzMath/ChartMath.h"
#include "maths/qzMath/Config.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace qzMath {

namespace {
constexpr uint32_t BACKGROUND = 0xFFFFFF;
constexpr uint32_t GRID_COLOUR = 0xBCDFF6;
constexpr uint32_t AXIS_COLOUR = 0x00A6E9;
constexpr uint32_t LETTER_COLOUR = 0x808284;
constexpr double NUMBER_SIZE = 15;
constexpr double LETTER_SIZE = 23;
constexpr double TICK = 5;

std::shared_ptr<rt::Sprite> closedLayer() {
    auto layer = std::make_shared<rt::Sprite>();
    layer->setMouseEnabled(false);
    return layer;
}
// A text closed to the pointer, its box the text's size + 5 by + 3.
std::shared_ptr<rt::TextField> closedText(const std::string& text, const rt::TextFormat& format) {
    // The order matters: the default format applies to text set after it, and the box can be
    // measured only once the text is in.
    auto field = std::make_shared<rt::TextField>();
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(text);
    field->setBox({0, 0, field->textWidth() + 5, field->textHeight() + 3});
    return field;
}
} // namespace

double Chart::SCALE_X = 1;
double Chart::SCALE_Y = 1;
// Derived from the scales by resetCell(), never set independently here; scale 1 gives the base
// cell of 40 points.
double Chart::REAL_CELL_WIDTH = chart::BASE_CELL;
double Chart::REAL_CELL_HEIGHT = chart::BASE_CELL;
// Cells between two neighbouring labels; the pixel step of the labels is this times the cell size.
int Chart::SCALE_X_INTERVAL = 1;
int Chart::SCALE_Y_INTERVAL = 1;
// The value one cell stands for: at 0.5, the label 4 cells from the origin reads 2.
double Chart::SCALE_X_VALUE = 1;
double Chart::SCALE_Y_VALUE = 1;
std::string Chart::X_UNIT;
std::string Chart::Y_UNIT;
// The origin in the chart's own points, measured from its upper-left corner.
double Chart::ZERO_X = 0;
double Chart::ZERO_Y = 0;

void Chart::resetCell() {
    REAL_CELL_WIDTH = chart::cellSize(SCALE_X);
    REAL_CELL_HEIGHT = chart::cellSize(SCALE_Y);
}

void Chart::resetForTests() {
    SCALE_X = SCALE_Y = 1;
    resetCell();
    SCALE_X_INTERVAL = SCALE_Y_INTERVAL = 1;
    SCALE_X_VALUE = SCALE_Y_VALUE = 1;
    X_UNIT.clear();
    Y_UNIT.clear();
    ZERO_X = ZERO_Y = 0;
}

void Chart::build() {
    m_grid = closedLayer();
    m_grid->setMouseChildren(false);
    m_axis = closedLayer();
    m_axis->setMouseChildren(false);
    m_label = std::make_shared<rt::Sprite>();
    m_arrows = closedLayer();
    m_arrows->setMouseChildren(false);
    // Main and tip refuse the pointer only for themselves; mouseChildren stays on, so objects a
    // tool adds there can still receive it.
    m_main = closedLayer();
    m_tip = closedLayer();
    m_xArrow = AppLib::Helper::createClip(Config::getClassname("lib_x_arrow"));
    m_yArrow = AppLib::Helper::createClip(Config::getClassname("lib_y_arrow"));
    m_arrows->addChild(m_xArrow);
    m_arrows->addChild(m_yArrow);
    // The list order is the stacking order: the grid lies lowest, and a tool's graphs and tips
    // cover axes and numbers.
    for (const auto& layer : {m_grid, m_axis, m_label, m_arrows, m_main, m_tip})
        addChild(layer);
}

void Chart::draw() {
    // Read on each draw, so a resized mask takes effect at the next one; without a mask the size
    // counts as 0.
    const double width = mask() ? mask()->width() : 0;
    const double height = mask() ? mask()->height() : 0;
    graphics().clear();
    graphics().beginFill(BACKGROUND, 1);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    drawGrid(width, height);
    // The numbers are new text fields on each draw, so the old ones have to go or they would pile
    // up.
    m_label->removeChildren();
    m_label->graphics().clear();
    // Set after clear(), which also drops the line style; the ticks of both label methods rely on
    // it.
    m_label->graphics().lineStyle(1, AXIS_COLOUR);
    drawXLabels(width, height);
    drawYLabels(width, height);
    drawAxes(width, height);
}

void Chart::drawGrid(double width, double height) {
    auto& g = m_grid->graphics();
    g.clear();
    g.lineStyle(1, GRID_COLOUR);
    for (double x : chart::gridPositions(ZERO_X, REAL_CELL_WIDTH, width)) {
        g.moveTo(x, 0);
        g.lineTo(x, height);
    }
    for (double y : chart::gridPositions(ZERO_Y, REAL_CELL_HEIGHT, height)) {
        g.moveTo(0, y);
        g.lineTo(width, y);
    }
}

// Returns the field already sized and added to the label layer but not placed; the callers need
// its width or height to align it.
std::shared_ptr<rt::TextField> Chart::addNumber(const std::string& text) {
    rt::TextFormat format;
    format.size = NUMBER_SIZE;
    format.color = AXIS_COLOUR;
    format.align = rt::TextFormatAlign::Center;
    auto field = closedText(text, format);
    m_label->addChild(field);
    return field;
}

void Chart::drawXLabels(double width, double height) {
    const double step = REAL_CELL_WIDTH * SCALE_X_INTERVAL;
    // Written as a negation so that NaN is turned away too; a step of 0 would keep the loop below
    // from ever ending.
    if (!(step > 0)) return;
    const auto row = chart::xLabelRow(ZERO_Y, height);
    auto& g = m_label->graphics();
    // With the origin at 500, cells of 40 and interval 2 the step is 80: the first label stands at
    // 20 with count -12, and six steps later 500 gets 0.
    auto first = chart::firstXLabel(ZERO_X, step, SCALE_X_INTERVAL);
    int n = first.count;
    for (double x = first.position; x < width; x += step, n += SCALE_X_INTERVAL) {
        auto field = addNumber(chart::labelText(n, SCALE_X_VALUE, X_UNIT));
        const double w = field->width();
        double left = x - w / 2;
        if (n != 0) {
            g.moveTo(x, row.y);
            g.lineTo(x, row.above ? row.y - TICK : row.y + TICK);
        } else {
            // The zero gets no tick and moves 15 further left, clear of the y axis. It serves both
            // axes, as drawYLabels() skips its own.
            left -= 15;
        }
        field->setX(left);
        field->setY(row.above ? row.y - 20 : row.y + 5);
    }
}

void Chart::drawYLabels(double width, double height) {
    const double step = REAL_CELL_HEIGHT * SCALE_Y_INTERVAL;
    if (!(step > 0)) return;
    const auto column = chart::yLabelColumn(ZERO_X, width);
    auto& g = m_label->graphics();
    auto first = chart::firstYLabel(ZERO_Y, step, SCALE_Y_INTERVAL);
    int n = first.count;
    // Pixels grow downward while values grow upward, so the count falls as y rises. Origin 300 and
    // step 80 at interval 2 start at 60 with count 6 and reach 0 at 300.
    for (double y = first.position; y < height; y += step, n -= SCALE_Y_INTERVAL) {
        if (n == 0) continue;
        g.moveTo(column.x, y);
        g.lineTo(column.right ? column.x + TICK : column.x - TICK, y);
        auto field = addNumber(chart::labelText(n, SCALE_Y_VALUE, Y_UNIT));
        // On the left the field's width is subtracted too, so that numbers of different lengths
        // end at the same distance from the axis.
        field->setX(column.right ? column.x + 5 : column.x - 5 - field->width());
        field->setY(y - field->height() / 2);
    }
}

void Chart::drawAxes(double width, double height) {
    m_axis->removeChildren();
    auto& g = m_axis->graphics();
    g.clear();
    g.lineStyle(2, AXIS_COLOUR);
    // The arrow heads live in their own layer and outlast the clearing above; each is shown again
    // only if its axis is drawn.
    m_xArrow->setVisible(false);
    m_yArrow->setVisible(false);
    auto letter = [this](const char* text, double x, double y) {
        rt::TextFormat format;
        format.font = LETTER_FACE;
        format.size = LETTER_SIZE;
        format.color = LETTER_COLOUR;
        auto field = closedText(text, format);
        field->setX(x);
        field->setY(y);
        m_axis->addChild(field);
    };
    // An origin outside the area, or exactly on its edge, draws no axis, though the numbers still
    // line up along the nearest edge.
    if (chart::axisShown(ZERO_Y, height)) {
        g.moveTo(0, ZERO_Y);
        g.lineTo(width, ZERO_Y);
        m_xArrow->setX(width);
        m_xArrow->setY(ZERO_Y);
        m_xArrow->setVisible(true);
        letter("x", width - 20, ZERO_Y - 35);
    }
    if (chart::axisShown(ZERO_X, width)) {
        g.moveTo(ZERO_X, 0);
        g.lineTo(ZERO_X, height);
        m_yArrow->setX(ZERO_X);
        m_yArrow->setY(0);
        m_yArrow->setVisible(true);
        letter("y", ZERO_X + 8, -5);
    }
}

} // namespace qzMath
