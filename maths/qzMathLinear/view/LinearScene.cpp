// The linear tool's scene; see LinearScene.h.
#include "maths/qzMathLinear/view/LinearScene.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/qzMath/Chart.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMath/control/DragObject.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "maths/qzMathLinear/model/Drawing.h"
#include "maths/qzMathLinear/model/NumberRules.h"
#include "maths/qzMathLinear/view/HelpWin.h"
#include "maths/qzMathLinear/view/Menu.h"
#include "maths/qzMathLinear/view/ResetWin.h"
#include "maths/qzMathLinear/view/Samples.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace qzMathLinear {

namespace {

using qzMath::Chart;

constexpr double kOrangeHeight = 198;
constexpr double kGreenY = 405;
constexpr double kGreenHeight = 131.5;
constexpr double kStripGap = 2;
constexpr std::uint32_t kMaskFill = 0xFFFFFF;
constexpr std::uint32_t kHatch = 0x9DD2BC;
constexpr std::uint32_t kDot = 0x7D7D7D;
constexpr double kDotRadius = 4;
constexpr double kDash = 5, kGap = 4;
constexpr double kDotted = 2;
// Dashes are cut to the visible area grown by this much, so a line on an edge keeps its dashes.
constexpr double kDashReach = 2;
const char* const kOutOfBoundary = "Out of boundary";
// Listed in the order of kArea to kEquation, so index i means the same layer in the keys, the
// toggles and m_layers.
const std::array<const char*, 4> kLayerKeys{"area", "points", "dir", "equation"};

// dx and dy are the position of the sprite drawn on; taking them off turns chart pixels into that
// sprite's own coordinates.
void strokeSegment(rt::Graphics& g, const Segment& s, double dx = 0, double dy = 0) {
    g.moveTo(s.from.x - dx, s.from.y - dy);
    g.lineTo(s.to.x - dx, s.to.y - dy);
}

std::shared_ptr<rt::Sprite> closedLayer() {
    auto layer = std::make_shared<rt::Sprite>();
    layer->setMouseEnabled(false);
    layer->setMouseChildren(false);
    return layer;
}

} // namespace

LinearScene::LinearScene() = default;
LinearScene::~LinearScene() = default;

// Builds the parts in the order they depend on each other. reset() comes near the end because it
// uses the menu, the toggles, the layers and the target point.
void LinearScene::construct() {
    BaseScene::construct();
    _saveFileName = "Linear";

    m_sceneUI = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_scene"));
    addChild(m_sceneUI);
    auto menuClip = m_sceneUI->getChild<rt::MovieClip>("menu");
    if (!menuClip) throw std::runtime_error("lib_scene has no part \"menu\"");
    _menuUI = menuClip;
    menuClip->setVisible(false);
    fitLeftStrips();
    for (const char* shown : {"saveFile", "openFile", "help"})
        if (auto p = part(shown)) p->setVisible(true);
    if (auto p = part("bottom_text")) p->setVisible(false);

    m_menu = std::make_shared<Menu>(menuClip);
    _openFileToggle->setSelected(false);
    auto samplesClip = m_sceneUI->getChild<rt::MovieClip>("samples");
    if (!samplesClip) throw std::runtime_error("lib_scene has no part \"samples\"");
    m_samples = std::make_shared<Samples>(samplesClip);
    m_samples->setVisible(false);

    for (std::size_t i = 0; i < m_toggles.size(); ++i) {
        const std::string icon = "icon" + std::to_string(i + 1);
        m_toggles[i] = std::make_shared<qzMath::control::ToggleButton>(
            m_sceneUI->getChildByName(icon), m_sceneUI->getChildByName(icon + "Select"), false);
        // Toggle i drives layer i. The layers are made later, in buildLayers(); the handler looks
        // them up when the event fires, so no toggle may change before then.
        m_toggles[i]->addEventListener(rt::Event::CHANGE, *this, [this, i](rt::Event&) {
            m_layers[i]->setVisible(m_toggles[i]->selected());
        });
    }

    buildLayers();
    m_targetPoint = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_targetPoint"));
    if (auto label = m_targetPoint->getChild<rt::TextField>("text")) label->setMouseEnabled(false);
    m_layers[kTarget]->addChild(m_targetPoint);
    m_drag = std::make_shared<qzMath::control::DragObject>(m_targetPoint, m_layers[kTarget]);
    // The level line and P follow the layer's position while the point is dragged, since
    // drawTarget() reads the layer and not the clip inside it.
    m_drag->addEventListener(qzMath::control::DragObject::MOVE, *this, [this](rt::Event&) { drawTarget(); });

    reset();
    // Taken after reset(), so that it holds the starting values against which resetClickHandler()
    // later compares.
    m_reference = currentSettings();
    if (auto title = m_sceneUI->getChildByName("title"))
        title->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this,
                                [this](rt::Event&) { startDragNativeHandler(); });
}

// Stacks the strips on the left edge; a missing part ends or skips its step. The blank strip
// starts at 405 + 131.5 + 2 = 538.5 and reaches down to 2 above the bottom bar. Its height is
// worked out from its own y, so y must be set first.
void LinearScene::fitLeftStrips() {
    auto orange = part("left_orange");
    auto green = part("left_green");
    auto blank = part("left_blank");
    auto bottom = part("bottom_bg");
    if (orange) orange->setHeight(kOrangeHeight);
    if (!green) return;
    green->setY(kGreenY);
    green->setHeight(kGreenHeight);
    if (!blank || !bottom) return;
    blank->setY(kGreenY + kGreenHeight + kStripGap);
    blank->setHeight(AppLib::G::height() - bottom->height() - kStripGap - blank->y());
}

void LinearScene::buildLayers() {
    // Directly above the chart's line layer, under its tip layer.
    for (auto& layer : m_layers)
        layer = closedLayer();
    // The target layer alone lets the mouse through to its children, because its point has to be
    // draggable.
    m_layers[kTarget]->setMouseChildren(true);
    int at = _chart->getChildIndex(_chart->mainSprite().get()) + 1;
    // Consecutive indexes make the array order the stacking order, so the target, last in the
    // array, lies above the other four.
    for (const auto& layer : m_layers)
        _chart->addChildAt(layer, at++);
    m_areaMask = closedLayer();
    _chart->addChild(m_areaMask);
    // Hatch lines are drawn without regard to the region's sides; this mask, filled by
    // drawRegion() with the outline, cuts them to it.
    m_layers[kArea]->setMask(m_areaMask);
}

void LinearScene::placeTarget(double x, double y) {
    m_layers[kTarget]->setX(x);
    m_layers[kTarget]->setY(y);
}

void LinearScene::reset() {
    // Named with its class on purpose: a plain call would reach the override here, which compares
    // settings and may call reset() again.
    BaseScene::resetClickHandler();
    Chart::SCALE_X_INTERVAL = Chart::SCALE_Y_INTERVAL = 2;
    for (const auto& toggle : m_toggles)
        toggle->setSelected(false);
    m_menu->reset();
    // Hidden directly, without relying on the toggles above to send CHANGE. drawTarget() at the
    // end decides the target layer's visibility anew.
    for (const auto& layer : m_layers)
        layer->setVisible(false);
    placeTarget(Chart::ZERO_X, Chart::ZERO_Y);
    m_targetDx = m_targetDy = 0;
    if (auto label = m_targetPoint->getChild<rt::TextField>("text")) label->setText("(0,0)");
    // Emptied before the chart is updated, so a redraw during the update finds no old lines.
    m_lines.clear();
    updateChartAll();
    drawTarget();
}

// Layer keys come first and the menu appends its own after them. The target layer has no key, so
// moving the target does not count as a changed setting.
LinearSettings LinearScene::currentSettings() const {
    LinearSettings settings;
    for (std::size_t i = 0; i < kLayerKeys.size(); ++i) {
        settings.keyList.emplace_back(kLayerKeys[i]);
        settings.values[kLayerKeys[i]] = m_layers[i]->visible();
    }
    m_menu->getSetting(settings);
    return settings;
}

// A snapshot of the chart's shared static state. Take a new one after a zoom, drag or reset, as an
// older copy keeps the former origin and cell sizes.
ChartView LinearScene::chartView() const {
    return {Chart::ZERO_X,           Chart::ZERO_Y,        Chart::REAL_CELL_WIDTH,
            Chart::REAL_CELL_HEIGHT, chartMask()->width(), chartMask()->height()};
}

void LinearScene::setFuncArr(const std::vector<LineRecord>& lines) {
    m_lines = lines;
    drawChart();
}

// Clears every drawing and then rebuilds from m_lines: lines, target, vertices for the menu, and
// last the region. The menu gets its vertices before the outline is judged, so its table is
// current even when no region can be drawn.
void LinearScene::drawChart() {
    _chart->mainSprite()->graphics().clear();
    m_areaMask->graphics().clear();
    for (int i : {kArea, kPoints, kDir, kEquation})
        m_layers[i]->graphics().clear();
    const ChartView view = chartView();
    drawLines(view);
    drawTarget();
    // Without lines the cut test passes every point, so the four corners alone would make the
    // whole view a region.
    if (m_lines.empty()) {
        m_menu->setVertexes({});
        return;
    }
    const auto vertices = regionVertices(m_lines, view);
    std::vector<Point> listed;
    for (const Vertex& v : vertices)
        listed.push_back({v.x1, v.y1});
    m_menu->setVertexes(listed);
    const auto outline = outlinePoints(m_lines, vertices, view);
    // Fewer than three points enclose no area. Contradictory lines such as x <= 0 and x >= 2 leave
    // none at all.
    if (outline.size() < 3) {
        rt::debug("no edge");
        return;
    }
    drawRegion(outline, view);
}

void LinearScene::drawLines(const ChartView& view) {
    rt::Graphics& g = _chart->mainSprite()->graphics();
    for (const LineRecord& line : m_lines) {
        g.lineStyle(1, lineColour(line.index));
        const Segment ends = lineEnds(line, view);
        // Strict relations are dashed because the line itself is not part of the region; the
        // inclusive ones are drawn solid, and skipped when clipping leaves nothing.
        if (line.symbol == 1 || line.symbol == 3) {
            for (const Segment& dash : dashSegments(ends, kDash, kGap, viewBox(view, kDashReach)))
                strokeSegment(g, dash);
        } else if (const auto shown = clipSegment(ends, viewBox(view, kDrawingMargin))) {
            strokeSegment(g, *shown);
        }
    }
}

// Draws in three steps: the mask's polygon, the hatching it cuts, and the lattice dots. The
// graphics must already be cleared, as drawChart() does; with fewer than three points left after
// clipping, the mask then stays empty.
void LinearScene::drawRegion(const std::vector<Vertex>& outline, const ChartView& view) {
    const auto order = outlineOrder(outline);
    const auto fill = clipPolygon(order, viewBox(view, kDrawingMargin));
    if (fill.size() >= 3) {
        rt::Graphics& mask = m_areaMask->graphics();
        mask.beginFill(kMaskFill, 1);
        // Starting at the last point closes the polygon, since the outline runs from there to the
        // first.
        mask.moveTo(fill.back().x, fill.back().y);
        for (const Point& p : fill)
            mask.lineTo(p.x, p.y);
        mask.endFill();
    }
    rt::Graphics& area = m_layers[kArea]->graphics();
    area.lineStyle(1, kHatch);
    for (const Segment& line : hatchLines(order, view))
        strokeSegment(area, line);
    rt::Graphics& dots = m_layers[kPoints]->graphics();
    dots.beginFill(kDot, 1);
    for (const Point& p : latticePoints(order, m_lines, view)) {
        const Point at = view.toPixel(p);
        // The same rounding as in vertexAt, so a dot on a vertex lands on that vertex's pixel.
        dots.drawCircle(std::floor(at.x + 0.5), std::floor(at.y + 0.5), kDotRadius);
    }
    dots.endFill();
}

// Redraws the level line through the target's place, then P and the label. It takes the objective
// from the menu's fields on each call, so callers need only move the layer or change a field
// first.
void LinearScene::drawTarget() {
    const LineRecord objective = m_menu->getLineParams(kObjectiveIndex);
    const auto& target = m_layers[kTarget];
    rt::Graphics& g = target->graphics();
    g.clear();
    const ChartView view = chartView();
    const Point at{target->x(), target->y()};
    // An objective without a direction has no level line. P is still written below in that case,
    // as it depends on the tick alone.
    const bool drawn = objective.selected && !hasNoDirection(objective);
    target->setVisible(drawn);
    if (drawn) {
        g.lineStyle(1, lineColour(kObjectiveIndex));
        const Segment level = levelLine(objective.a, objective.b, at, view);
        for (const Segment& dash : dashSegments(level, kDotted, kDotted, viewBox(view, kDashReach)))
            strokeSegment(g, dash, at.x, at.y);
    }
    auto p = m_menu->ui()->getChild<rt::TextField>("p");
    if (!objective.selected) {
        if (p) p->setText("");
        return;
    }
    const Point chart = view.toChart(at);
    rt::ColorTransform tint;
    // With no drawn lines every position passes, and P is shown wherever the target stands.
    if (satisfiesAll(chart, m_lines)) {
        if (p) p->setText(formatNum(objective.a * chart.x + objective.b * chart.y));
    } else {
        if (p) p->setText(kOutOfBoundary);
        tint.greenMultiplier = tint.blueMultiplier = 0;
    }
    // The transform starts neutral on each call, which removes an earlier tint; outside the region
    // green and blue are zeroed and red remains.
    target->setColorTransform(tint);
    if (auto label = m_targetPoint->getChild<rt::TextField>("text")) label->setText(targetLabel(chart));
}

void LinearScene::showTip(const std::shared_ptr<rt::MovieClip>& tip, double x, double y) {
    if (!tip) return;
    tip->setX(x);
    tip->setY(y);
    addChild(tip); // on top of everything, or moved there
    if (auto close = tip->getChildByName("close")) {
        // The same tip can be shown again while it is open; without this its button would gather
        // one more listener each time.
        close->removeListenersOf(*this);
        // The listener hangs on a child of the tip, so a strong pointer here would make the tip
        // keep itself alive.
        close->addEventListener(rt::MouseEvent::CLICK, *this, [this, weak = std::weak_ptr(tip)](rt::Event&) {
            if (auto shown = weak.lock()) closeTip(shown);
        });
    }
}

void LinearScene::closeTip(const std::shared_ptr<rt::MovieClip>& tip) {
    // Callers close tips without knowing whether they are open; one that is not a child of this
    // scene is left alone.
    if (!tip || tip->parent() != this) return;
    if (auto close = tip->getChildByName("close")) close->removeListenersOf(*this);
    removeChild(tip);
}

void LinearScene::resetClickHandler() {
    const LinearSettings settings = currentSettings();
    if (firstDifference(settings, m_reference))
        addWin(AppLib::makeWin<ResetWin>(settings));
    else
        reset();
}

// Keeps the target at the same chart position. The offset from the origin is divided by the old
// scale before the zoom and multiplied by the new one after it: 80 pixels at scale 40 is 2, which
// becomes 100 pixels at scale 50.
void LinearScene::zoomKeepingTarget(bool enlarge) {
    const auto& target = m_layers[kTarget];
    const double u = (target->x() - Chart::ZERO_X) / Chart::SCALE_X;
    const double v = (target->y() - Chart::ZERO_Y) / Chart::SCALE_Y;
    if (enlarge)
        BaseScene::zoomOutClickHandler();
    else
        BaseScene::zoomInClickHandler();
    placeTarget(Chart::ZERO_X + u * Chart::SCALE_X, Chart::ZERO_Y + v * Chart::SCALE_Y);
    drawTarget();
}

void LinearScene::zoomOutClickHandler() { zoomKeepingTarget(true); }
void LinearScene::zoomInClickHandler() { zoomKeepingTarget(false); }

// The target goes back to the origin after the base handler, so that it uses whatever origin that
// handler leaves.
void LinearScene::addToStageHandler() {
    BaseScene::addToStageHandler();
    placeTarget(Chart::ZERO_X, Chart::ZERO_Y);
    drawTarget();
}

void LinearScene::chartStartMoveHandler(rt::MouseEvent& event) {
    BaseScene::chartStartMoveHandler(event);
    // The offset in pixels is noted once at the press; each move adds it to the new origin, so no
    // error builds up during a drag.
    m_targetDx = m_layers[kTarget]->x() - Chart::ZERO_X;
    m_targetDy = m_layers[kTarget]->y() - Chart::ZERO_Y;
}

void LinearScene::chartMoveHandler(rt::MouseEvent& event) {
    BaseScene::chartMoveHandler(event);
    placeTarget(Chart::ZERO_X + m_targetDx, Chart::ZERO_Y + m_targetDy);
    drawTarget();
}

void LinearScene::showMenu(bool show) {
    BaseScene::showMenu(show);
    // The menu and the samples gallery are not open together. The null test covers a call before
    // construct() has made the gallery.
    if (show && m_samples && m_samples->visible()) {
        m_samples->setVisible(false);
        _openFileToggle->setSelected(false);
    }
}

void LinearScene::openFileClickHandler() {
    m_samples->setVisible(!m_samples->visible());
    _openFileToggle->setSelected(m_samples->visible());
    // Closing the menu passes false, so showMenu() leaves the gallery just opened alone.
    if (_menuToggle->selected()) showMenu(false);
}

void LinearScene::saveFileClickHandler() { saveSetting(currentSettings()); }

void LinearScene::helpClickHandler() { addWin(AppLib::makeWin<HelpWin>()); }

} // namespace qzMathLinear
