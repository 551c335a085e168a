// The graphical inequality solver's scene; see SolvIneScene.h.
#include "maths/qzMathSolvIne/view/SolvIneScene.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/qzMath/Chart.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DownList.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "maths/qzMathSolvIne/model/Drawing.h"
#include "maths/qzMathSolvIne/view/AWin.h"
#include "maths/qzMathSolvIne/view/NumberText.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

#include <sstream>

namespace qzMathSolvIne {

namespace {

using qzMath::Chart;

constexpr double ALPHA = 0.8;
constexpr std::uint32_t CURVE_COLOUR = 0x3F3F3F;
constexpr std::uint32_t LINE_COLOUR = 0x7A7A7A;
constexpr std::uint32_t SOLUTION_COLOUR = 0xB74B91;
constexpr std::uint32_t DROP_COLOUR = 0x0076BB;
constexpr double THIN = 1.5;
constexpr double THICK = 3;
constexpr double DASH = 5;
constexpr double LEFT_GREEN_HEIGHT = 65;
constexpr double PANEL_GAP = 2;
constexpr int OPEN_FRAME = 1;
constexpr int FILLED_FRAME = 2;

const FieldRange QUADRATIC{-10, 10, 0.5, std::nullopt};
const FieldRange POWER_BASE{0.1, 10, 0.1, std::nullopt};
// With a = 0 the curve a/x would collapse into the line y = 0, so 0 is refused although it lies
// inside the range.
const FieldRange RECIPROCAL_A{-10, 10, 0.5, 0.0};
// The base divides by ln a, and ln 1 is 0, so 1 is refused. The power family has the same range
// but may use 1, which gives a flat curve.
const FieldRange LOG_BASE{0.1, 10, 0.1, 1.0};
const FieldRange K_RANGE{-10, 10, 0.5, std::nullopt};

// The coefficients at reset, family by family.
const std::array<std::vector<double>, 4> RESET_COEFFICIENTS{{{2, 2, -1}, {2}, {2}, {0.5}}};
constexpr double RESET_K = 2;

void lineStyle(rt::Graphics& g, double width, std::uint32_t colour) {
    g.lineStyle(width, colour, ALPHA, rt::CapsStyle::Square, rt::JointStyle::Miter, 1);
}

// The mask supplies the drawing size, the chart's constants the origin and cell size. Curve, line
// and markers all convert through this one view, which keeps them aligned.
View chartView(const rt::DisplayObject& mask) {
    return {mask.width(),  mask.height(),          Chart::ZERO_X,
            Chart::ZERO_Y, Chart::REAL_CELL_WIDTH, Chart::REAL_CELL_HEIGHT};
}

} // namespace

// Walks the slash-separated path one child at a time, so "condition1/text1" looks up condition1 in
// the menu and then text1 inside it. A missing child leaves found null, which ends the loop and
// leads to the exception.
std::shared_ptr<rt::MovieClip> SolvIneScene::menuPart(const std::string& path) const {
    std::shared_ptr<rt::DisplayObjectContainer> at = m_menu;
    std::shared_ptr<rt::DisplayObject> found;
    std::istringstream parts(path);
    for (std::string name; at && std::getline(parts, name, '/');) {
        found = at->getChildByName(name);
        at = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(found);
    }
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(found);
    if (!clip) throw std::runtime_error("SolvIneScene: lib_scene's menu has no clip " + path);
    return clip;
}

// The starting 0 is only a placeholder, outside the range of some fields and refused by a/x.
// construct() replaces it with the reset values before it returns.
std::shared_ptr<NumberText> SolvIneScene::makeField(const std::string& path, FieldRange range) {
    auto field = menuPart(path)->getChild<rt::TextField>("text");
    if (!field) throw std::runtime_error("SolvIneScene: " + path + " holds no text field");
    return std::make_shared<NumberText>(field, 0, true, range);
}

void SolvIneScene::construct() {
    BaseScene::construct();
    _saveFileName = "SolvIne";
    m_ui = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_scene"));
    addChild(m_ui);
    m_menu = m_ui->getChild<rt::MovieClip>("menu");
    if (!m_menu) throw std::runtime_error("SolvIneScene: lib_scene has no menu");
    _menuUI = m_menu;
    m_menu->setVisible(false);
    fitSidePanels();

    const auto& main = _chart->mainSprite();
    // Both layers go directly above the main sprite, which holds the curve and the line y = k: the
    // solution layer first, then the crossing markers on top of it.
    const int above = _chart->getChildIndex(main.get()) + 1;
    _xSprite = std::make_shared<rt::Sprite>();
    _crossSprite = std::make_shared<rt::Sprite>();
    _xSprite->setName("solutionLayer");
    _crossSprite->setName("crossLayer");
    _chart->addChildAt(_xSprite, above);
    _chart->addChildAt(_crossSprite, above + 1);
    m_tip1 = m_ui->getChild<rt::MovieClip>("tip1");
    if (!m_tip1) throw std::runtime_error("SolvIneScene: lib_scene has no tip1");
    _chart->tipSprite()->addChild(m_tip1);
    // The tip appears at the marker under the pointer. If it took the mouse itself, the marker
    // would get MOUSE_OUT and the tip would hide again at once.
    m_tip1->setMouseEnabled(false);
    m_tip1->setMouseChildren(false);
    if (auto title = m_ui->getChildByName("title"))
        title->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this,
                                [this](rt::Event&) { startDragNativeHandler(); });

    // The entries must stay in the order of Family, because family() turns the selected index plus
    // 1 into the enum. The condition panels and _conditionObj follow the same order.
    m_dl1 = std::make_shared<qzMath::control::DownList>(
        menuPart("dl1"), std::vector<std::string>{"lib_dl11", "lib_dl12", "lib_dl13", "lib_dl14"});
    for (int i = 0; i < 4; ++i)
        m_conditions[i] = menuPart("condition" + std::to_string(i + 1));
    // The order is a, b, c: drawChart() reads these fields by index, and RESET_COEFFICIENTS fills
    // them by index.
    _conditionObj[0].fields = {makeField("condition1/text1", QUADRATIC),
                               makeField("condition1/text2", QUADRATIC),
                               makeField("condition1/text3", QUADRATIC)};
    _conditionObj[1].fields = {makeField("condition2/text1", POWER_BASE)};
    _conditionObj[2].fields = {makeField("condition3/text1", RECIPROCAL_A)};
    _conditionObj[3].fields = {makeField("condition4/text1", LOG_BASE)};

    m_checkbox2 = std::make_shared<qzMath::control::CheckBox>(menuPart("checkbox2"), 2);
    // The selected index is cast straight to Relation, so these entries must keep that enum's
    // order.
    m_dl2 = std::make_shared<qzMath::control::DownList>(
        menuPart("dl2"), std::vector<std::string>{"lib_dl21", "lib_dl22", "lib_dl23", "lib_dl24"});
    m_text2 = makeField("text2", K_RANGE);
    m_text2->setValue(RESET_K);

    // Coefficient fields and line controls share changeHandler(). The family list stays out of
    // this group because its change has to swap panels and load the family's settings.
    std::vector<std::shared_ptr<rt::EventDispatcher>> controls;
    for (const auto& entry : _conditionObj)
        controls.insert(controls.end(), entry.fields.begin(), entry.fields.end());
    controls.insert(controls.end(), {m_checkbox2, m_dl2, m_text2});
    addListener(controls);
    m_dl1->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { dl1ChangeHandler(); });

    auto uiPart = [this](const char* name) { return m_ui->getChildByName(name); };
    m_icon1 = std::make_shared<qzMath::control::ToggleButton>(uiPart("icon1"), uiPart("icon1Select"), false);
    m_icon2 = std::make_shared<qzMath::control::ToggleButton>(uiPart("icon2"), uiPart("icon2Select"), false);
    for (const auto& icon : {m_icon1, m_icon2})
        icon->addEventListener(rt::Event::CHANGE, *this,
                               [this, raw = icon.get()](rt::Event&) { iconHandler(*raw); });

    // Comes last because the reset touches the controls, panels, layers and tip made above, and it
    // also gives the fields their first real coefficients.
    resetClickHandler();
}

// The left column as every graphing tool fits it: a short green band, the blank below it down to
// 2 points above the bottom bar; this tool shows no bottom text.
void SolvIneScene::fitSidePanels() {
    auto green = part("left_green");
    auto blank = part("left_blank");
    auto bottom = part("bottom_bg");
    if (green && blank && bottom) {
        green->setHeight(LEFT_GREEN_HEIGHT);
        // The position is set before the height, since the height is worked out from it. With the
        // green band at y = 0, the blank starts at 0 + 65 + 2 = 67.
        blank->setY(green->y() + green->height() + PANEL_GAP);
        blank->setHeight(AppLib::G::height() - bottom->height() - PANEL_GAP - blank->y());
    }
    if (auto text = part("bottom_text")) text->setVisible(false);
}

void SolvIneScene::addListener(const std::vector<std::shared_ptr<rt::EventDispatcher>>& controls) {
    for (const auto& control : controls) {
        // The raw pointer serves only to tell controls apart by address. The scene's members own
        // the controls.
        control->addEventListener(rt::Event::CHANGE, *this,
                                  [this, raw = control.get()](rt::Event&) { changeHandler(*raw); });
        if (auto field = std::dynamic_pointer_cast<NumberText>(control)) {
            // The listener is held by the field itself, so capturing a shared pointer here would
            // make the field keep itself alive. The weak one is locked when the error arrives.
            std::weak_ptr<NumberText> weak = field;
            field->addEventListener(rt::TextEvent::ERROR, *this, [this, weak](rt::Event&) {
                if (auto f = weak.lock()) errorHandler(f);
            });
        }
    }
}

// An index of -1 means no choice and gives an empty result; index 0 gives Quadratic, whose value
// is 1.
std::optional<Family> SolvIneScene::family() const {
    if (m_dl1->selectIndex() < 0) return std::nullopt;
    return static_cast<Family>(m_dl1->selectIndex() + 1);
}

void SolvIneScene::resetClickHandler() {
    BaseScene::resetClickHandler();
    Chart::SCALE_X_INTERVAL = Chart::SCALE_Y_INTERVAL = 2;
    _crossSprite->setVisible(false);
    _xSprite->setVisible(false);
    m_tip1->setVisible(false);
    // At -1 family() is empty, so changeHandler() has no entry to write to while the controls
    // below are being reset.
    m_dl1->setSelectIndex(-1);
    for (const auto& panel : m_conditions)
        panel->setVisible(false);
    // The stored settings of all four families are reset too, not just the visible controls;
    // otherwise choosing a family later would bring its old line back.
    for (std::size_t i = 0; i < _conditionObj.size(); ++i) {
        auto& entry = _conditionObj[i];
        for (std::size_t f = 0; f < entry.fields.size(); ++f)
            entry.fields[f]->setValue(RESET_COEFFICIENTS[i][f]);
        entry.checkbox2 = false;
        entry.symbol2 = 0;
        entry.text2Value = RESET_K;
    }
    m_checkbox2->setSelected(false);
    m_dl2->setSelectIndex(0);
    m_text2->setValue(RESET_K);
    m_icon1->setSelected(false);
    m_icon2->setSelected(false);
    updateChartAll();
}

// Rebuilds the whole picture from the committed values on each call. The layers need both their
// graphics and their children cleared, because segments and drop lines are drawn while the markers
// are child clips.
void SolvIneScene::drawChart() {
    _chart->mainSprite()->graphics().clear();
    for (const auto& layer : {_xSprite, _crossSprite}) {
        layer->graphics().clear();
        AppLib::Helper::clearContainer(layer.get());
    }
    const auto chosen = family();
    // Without a family the chart stays empty, with the earlier drawing already cleared.
    if (!chosen) return;
    const auto& fields = entry(*chosen).fields;
    // The quadratic alone has three fields. For the other families b and c stay 0, and fields[1]
    // must not be read.
    Coefficients coefficients{fields[0]->committedValue()};
    if (*chosen == Family::Quadratic) {
        coefficients.b = fields[1]->committedValue();
        coefficients.c = fields[2]->committedValue();
    }
    drawCurve(*chosen, coefficients);
    if (m_checkbox2->selected()) drawLine(*chosen, coefficients);
}

void SolvIneScene::drawCurve(Family family, const Coefficients& coefficients) {
    auto& g = _chart->mainSprite()->graphics();
    lineStyle(g, THIN, CURVE_COLOUR);
    // Each path starts with its own moveTo, so separate parts of a curve are not joined by a line.
    // A path needs at least one point, since front() is read directly.
    for (const auto& path : curvePaths(family, coefficients, chartView(*chartMask()))) {
        g.moveTo(path.front().x, path.front().y);
        for (std::size_t i = 1; i < path.size(); ++i)
            g.lineTo(path[i].x, path[i].y);
    }
}

void SolvIneScene::drawLine(Family family, const Coefficients& coefficients) {
    const View view = chartView(*chartMask());
    const double k = m_text2->committedValue();
    const auto relation = static_cast<Relation>(m_dl2->selectIndex());
    auto& main = _chart->mainSprite()->graphics();
    lineStyle(main, THIN, LINE_COLOUR);
    main.moveTo(0, view.screenY(k));
    main.lineTo(view.width, view.screenY(k));

    // The solution is worked out in chart units and turned into screen positions only while
    // drawing. Its pieces become thick segments on the x-axis, its crossings become markers and
    // drop lines.
    const Solution solution = solve(family, coefficients, k, relation);
    auto& x = _xSprite->graphics();
    lineStyle(x, THICK, SOLUTION_COLOUR);
    for (const auto& piece : solution.pieces)
        if (auto span = pieceSpan(piece, view)) {
            x.moveTo(span->from, view.zeroY);
            x.lineTo(span->to, view.zeroY);
        }
    // This marker belongs to the origin and not to a crossing, and it is open even when the
    // relation is inclusive.
    if (solution.openOrigin) addEndMarker(view.zeroX, view.zeroY, false);
    // The drop lines share the graphics of the segments, so the pen is changed only after the last
    // segment is drawn.
    lineStyle(x, THIN, DROP_COLOUR);
    for (const auto& crossing : solution.crossings) {
        const double px = view.screenX(crossing.x);
        const double py = view.screenY(k);
        addCrossMarker(px, py, crossing.x, k);
        // Each crossing gets its marker on the curve, but one that does not end the solution set
        // gets neither an end marker nor a drop line.
        if (!crossing.bounds) continue;
        addEndMarker(px, view.zeroY, isInclusive(relation));
        // Screen y grows downward, so for k = 2 the crossing lies above the axis and the drop line
        // starts END_GAP above it; for k = -2 it starts below. The gap leaves room for the end
        // marker.
        const double start = py <= view.zeroY ? view.zeroY - END_GAP : view.zeroY + END_GAP;
        AppLib::Helper::drawDottedLine({px, start}, {px, py}, DASH, DASH, x);
    }
}

void SolvIneScene::addEndMarker(double x, double y, bool filled) {
    auto marker = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_x_cross"));
    marker->gotoAndStop(filled ? FILLED_FRAME : OPEN_FRAME);
    marker->setX(x);
    marker->setY(y);
    // As a child of the solution layer the marker is shown and hidden together with the segments,
    // and drawChart() removes it with them.
    _xSprite->addChild(marker);
}

void SolvIneScene::addCrossMarker(double x, double y, double chartX, double k) {
    auto marker = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_cross"));
    marker->setX(x);
    marker->setY(y);
    const std::string text = tipText(chartX, k);
    // The marker holds these listeners, so a raw pointer avoids a marker that owns itself. It
    // stays valid because the marker exists while its own listener runs.
    rt::DisplayObject* raw = marker.get();
    marker->addEventListener(rt::MouseEvent::MOUSE_OVER, *this,
                             [this, text, raw](rt::Event&) { crossOverHandler(text, raw->x(), raw->y()); });
    marker->addEventListener(rt::MouseEvent::MOUSE_OUT, *this, [this](rt::Event&) { crossOutHandler(); });
    _crossSprite->addChild(marker);
}

void SolvIneScene::crossOverHandler(const std::string& text, double x, double y) {
    if (auto field = m_tip1->getChild<rt::TextField>("text")) field->setText(text);
    m_tip1->setX(x);
    m_tip1->setY(y);
    m_tip1->setVisible(true);
}

void SolvIneScene::crossOutHandler() { m_tip1->setVisible(false); }

// Hides the four panels before showing the chosen one, then loads that family's stored line
// settings into the shared checkbox, relation list and k field, so that drawChart() reads the
// right ones.
void SolvIneScene::dl1ChangeHandler() {
    for (const auto& panel : m_conditions)
        panel->setVisible(false);
    const auto chosen = family();
    if (chosen) {
        m_conditions[static_cast<int>(*chosen) - 1]->setVisible(true);
        const auto& e = entry(*chosen);
        m_checkbox2->setSelected(e.checkbox2);
        m_dl2->setSelectIndex(e.symbol2);
        m_text2->setValue(e.text2Value);
    }
    drawChart();
}

// The three line controls are shared by the families, so a change there is copied into the chosen
// family's entry. Coefficient fields belong to one family each and need no copy; they only cause a
// redraw.
void SolvIneScene::changeHandler(const rt::EventDispatcher& source) {
    const bool lineControl =
        &source == m_checkbox2.get() || &source == m_dl2.get() || &source == m_text2.get();
    if (const auto chosen = family(); chosen && lineControl) {
        // Picking a relation also switches the line on. This must come before the copy below, so
        // that the stored checkbox state agrees.
        if (&source == m_dl2.get()) m_checkbox2->setSelected(true);
        auto& e = _conditionObj[static_cast<int>(*chosen) - 1];
        e.checkbox2 = m_checkbox2->selected();
        e.symbol2 = m_dl2->selectIndex();
        e.text2Value = m_text2->committedValue();
    }
    drawChart();
}

// The field has blocked further commits by now. The dialog shares ownership of it, and its ok
// button calls reset() to lift the block.
void SolvIneScene::errorHandler(const std::shared_ptr<NumberText>& field) {
    addWin(AppLib::makeWin<AWin>(field));
}

// Only visibility changes here. drawChart() fills both layers even while they are hidden, so
// switching one on shows the current state without a redraw.
void SolvIneScene::iconHandler(const qzMath::control::ToggleButton& source) {
    if (&source == m_icon1.get()) _crossSprite->setVisible(m_icon1->selected());
    if (&source == m_icon2.get()) _xSprite->setVisible(m_icon2->selected());
}

} // namespace qzMathSolvIne
