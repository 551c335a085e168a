// The exponential and logarithmic graphs tool; see ExpLogScene.h.
#include "maths/qzMathExpLog/view/ExpLogScene.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/AppLib/WinBase.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DownList.h"
#include "maths/qzMath/control/Tip.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "maths/qzMathExpLog/view/FieldWin.h"
#include "maths/qzMathExpLog/view/NumberText.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

#include <stdexcept>

namespace qzMathExpLog {

using qzMath::Chart;
namespace control = qzMath::control;

namespace {
// Enough for "-10", the longest whole k in range, and for a base such as "0.5".
constexpr int MAX_CHARS = 3;
constexpr double GREEN_HEIGHT = 65;
constexpr double PANEL_GAP = 2;
constexpr double LINE_WIDTH = 1.5;
constexpr double LINE_ALPHA = 0.8;
constexpr int RESET_LABEL_INTERVAL = 2;
} // namespace

// Finds a named child of the wanted kind. A missing child and one of another kind both throw, so
// callers use the result without a null check.
template <class T>
std::shared_ptr<T> ExpLogScene::scenePart(const std::shared_ptr<rt::MovieClip>& from,
                                          const std::string& name) {
    auto found = std::dynamic_pointer_cast<T>(from->getChildByName(name));
    if (!found) {
        rt::debug("ExpLogScene: lib_scene has no part " + rt::quoted(name));
        throw std::runtime_error("ExpLogScene: lib_scene has no part " + name);
    }
    return found;
}

// Fields, boxes, lists, the toggle and the tips are made before listen and the handlers run, since
// those use them all. The reset comes last and brings the tool to its starting values.
void ExpLogScene::construct() {
    BaseScene::construct();
    auto font = AppLib::Helper::registerFont(qzMath::Config::getClassname("font1"));
    // A font that fails to register is only logged, and the scene is built all the same.
    if (!font.ok()) rt::debug("ExpLogScene: " + font.error());
    _saveFileName = "ExpLog";

    m_ui = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_scene"));
    addChild(m_ui);
    auto menu = scenePart<rt::MovieClip>(m_ui, "menu");
    _menuUI = menu;
    menu->setVisible(false);
    fitSidePanels();

    for (int n = 0; n < CURVES; ++n) {
        auto text = scenePart<rt::TextField>(menu, "text" + std::to_string(n + 1));
        text->setMaxChars(MAX_CHARS);
        // Field 0 takes the base and is the only one made with an invalid value. The k fields
        // start without one because their lists start at f(x) + k.
        m_fields[n] =
            n == 0
                ? std::make_shared<NumberText>(text, 2, true, BASE_RULE.minimum, BASE_RULE.maximum,
                                               BASE_RULE.step, BASE_RULE.invalid)
                : std::make_shared<NumberText>(text, 0, false, K_RULE.minimum, K_RULE.maximum, K_RULE.step);
    }
    const std::vector<std::string> functions{"lib_down11", "lib_down12"};
    const std::vector<std::string> transformations{"lib_down21", "lib_down22", "lib_down23", "lib_down24"};
    for (int n = 0; n < CURVES; ++n) {
        const std::string number = std::to_string(n + 1);
        m_checks[n] = std::make_shared<control::CheckBox>(scenePart<rt::MovieClip>(menu, "check" + number),
                                                          n + 2, n == 0);
        m_lists[n] = std::make_shared<control::DownList>(scenePart<rt::MovieClip>(menu, "down" + number),
                                                         n == 0 ? functions : transformations, 0);
    }
    // The first curve's box cannot be changed by the user; listen and the reset leave it out as
    // well.
    m_checks[0]->setEnable(false);
    m_tipToggle =
        std::make_shared<control::ToggleButton>(scenePart<rt::DisplayObject>(m_ui, "icon1"),
                                                scenePart<rt::DisplayObject>(m_ui, "icon1Select"), false);
    buildTips();
    icon1Handler();
    listen();
    resetClickHandler();
}

// Unlike scenePart, a missing panel is no error here: the layout then stays as it is.
void ExpLogScene::fitSidePanels() {
    auto green = part("left_green");
    auto blank = part("left_blank");
    auto bottom = part("bottom_bg");
    if (!green || !blank || !bottom) return;
    green->setHeight(GREEN_HEIGHT);
    blank->setY(green->y() + GREEN_HEIGHT + PANEL_GAP);
    // Fills the space down to a gap above the bottom bar. With a height of 600, a bar of 40 and
    // the green panel at 50, the blank one starts at 117 and is 441 high.
    blank->setHeight(AppLib::G::height() - bottom->height() - PANEL_GAP - blank->y());
}

void ExpLogScene::buildTips() {
    for (int n = 0; n < CURVES; ++n) {
        auto clip = scenePart<rt::MovieClip>(m_ui, "tip" + std::to_string(n + 1));
        auto text = scenePart<rt::TextField>(clip, "text");
        rt::TextFormat colour;
        colour.color = COLOURS[n];
        // The default format colours text set later by setTip; the next call colours the text
        // already there.
        text->setDefaultTextFormat(colour);
        text->setTextFormat(colour);
        // The clip moves into the chart's tip layer, so setTip can place it with the same
        // coordinates that curvePath uses.
        _chart->tipSprite()->addChild(clip);
        m_tips[n] = std::make_shared<control::Tip>(clip);
    }
}

// Each handler captures its own copy of n, so it still knows its curve after the loop has ended.
// The scene is passed as the owner of every listener.
void ExpLogScene::listen() {
    using rt::Event;
    for (int n = 1; n < CURVES; ++n)
        m_checks[n]->addEventListener(Event::CHANGE, *this, [this](Event&) { checkboxChangeHandler(); });
    for (int n = 0; n < CURVES; ++n) {
        m_lists[n]->addEventListener(Event::CHANGE, *this, [this, n](Event&) { downlistChangeHandler(n); });
        m_fields[n]->addEventListener(Event::CHANGE, *this, [this, n](Event&) { textChangeHandler(n); });
        m_fields[n]->addEventListener(NumberText::ERROR, *this, [this, n](Event&) { errorHandler(n); });
        m_tips[n]->addEventListener(Event::CHANGE, *this, [this, n](Event&) { tipHandler(n); });
    }
    m_tipToggle->addEventListener(Event::CHANGE, *this, [this](Event&) { icon1Handler(); });
    scenePart<rt::DisplayObject>(m_ui, "title")
        ->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this, [this](Event&) { startDragNativeHandler(); });
}

double ExpLogScene::base() const { return m_fields[0]->committedValue(); }

// List 0 picks the function for all curves, while every other list picks only its own curve's
// transformation. Curve 0 is the plain function, expressed as f(x) + 0. The casts need the list
// items in the order of the enums.
Curve ExpLogScene::getOptions(int n) const {
    const auto function = static_cast<Function>(m_lists[0]->selectIndex());
    if (n == 0) return {function, Transformation::AddK, 0};
    return {function, static_cast<Transformation>(m_lists[n]->selectIndex()), m_fields[n]->committedValue()};
}

bool ExpLogScene::curveShown(int n) const { return m_checks[n]->selected(); }

// Built anew for each use because zooming changes the cell size; a stored copy would go stale.
ChartView ExpLogScene::chartView() const {
    return {chartMask()->width(), chartMask()->height(),  Chart::ZERO_X,
            Chart::ZERO_Y,        Chart::REAL_CELL_WIDTH, Chart::REAL_CELL_HEIGHT};
}

// Redraws from nothing, in index order, so a later curve lies over an earlier one.
void ExpLogScene::drawChart() {
    _chart->mainSprite()->graphics().clear();
    for (int n = 0; n < CURVES; ++n)
        if (curveShown(n)) draw(COLOURS[n], getOptions(n));
}

void ExpLogScene::draw(std::uint32_t colour, const Curve& curve) {
    auto& g = _chart->mainSprite()->graphics();
    g.lineStyle(LINE_WIDTH, colour, LINE_ALPHA, rt::CapsStyle::Square, rt::JointStyle::Miter, 1);
    for (const auto& step : curvePath(base(), curve, chartView())) {
        if (step.move)
            g.moveTo(step.x, step.y);
        else
            g.lineTo(step.x, step.y);
    }
}

// Puts a tip on its curve at px and updates its text. Where the curve has no point inside the
// chart, the tip keeps its last place and text.
void ExpLogScene::setTip(int n, double px) {
    const auto place = tipPlace(px, base(), getOptions(n), chartView());
    if (!place) return;
    const auto& ui = m_tips[n]->ui();
    // buildTips has already made sure that this child exists and is a text field.
    std::dynamic_pointer_cast<rt::TextField>(ui->getChildByName("text"))->setText(place->text);
    ui->setX(place->x);
    ui->setY(place->y);
}

void ExpLogScene::placeAllTips(double px) {
    for (int n = 0; n < CURVES; ++n)
        setTip(n, px);
}

// Turns a tip's screen position back into the chart's x: with cells of 40, a tip 80 to the right
// of the origin stands at 2.
double ExpLogScene::tipUnitX(int n) const {
    return (m_tips[n]->ui()->x() - Chart::ZERO_X) / Chart::REAL_CELL_WIDTH;
}

// The values, lists and boxes are set before the chart is updated and the tips are placed, since
// both read them. The tips go to x = 0, where 2^x with k = 0 is 1 for each curve.
void ExpLogScene::resetClickHandler() {
    BaseScene::resetClickHandler();
    Chart::SCALE_X_INTERVAL = Chart::SCALE_Y_INTERVAL = RESET_LABEL_INTERVAL;
    m_fields[0]->setValue(2);
    for (int n = 1; n < CURVES; ++n) {
        m_fields[n]->setValue(0);
        // The lists go back to f(x) + k, under which 0 is a valid k.
        m_fields[n]->clearInvalidNum();
    }
    for (const auto& list : m_lists)
        list->setSelectIndex(0);
    for (int n = 1; n < CURVES; ++n)
        m_checks[n]->setSelected(false);
    updateChartAll();
    placeAllTips(Chart::ZERO_X);
    icon1Handler();
}

// Tips must stay at the same x while the cell size changes, so their x values are saved before
// zooming and turned into positions afterwards. If cells grow from 40 to 60, a tip at x = 2 moves
// from 80 to 120 right of the origin.
void ExpLogScene::zoomKeepingTips(bool enlarge) {
    std::array<double, CURVES> unitX{};
    for (int n = 0; n < CURVES; ++n)
        unitX[n] = tipUnitX(n);
    // The flag selects the base class handler with the same name as the override that called.
    // Naming BaseScene keeps the call from coming back to that override.
    if (enlarge)
        BaseScene::zoomOutClickHandler();
    else
        BaseScene::zoomInClickHandler();
    for (int n = 0; n < CURVES; ++n)
        setTip(n, Chart::ZERO_X + unitX[n] * Chart::REAL_CELL_WIDTH);
}

void ExpLogScene::zoomInClickHandler() { zoomKeepingTips(false); }
void ExpLogScene::zoomOutClickHandler() { zoomKeepingTips(true); }

// The tips need refreshing too, since a tip shows only while its curve does.
void ExpLogScene::checkboxChangeHandler() {
    drawChart();
    icon1Handler();
}

void ExpLogScene::downlistChangeHandler(int n) {
    if (n == 0) {
        const bool logarithm = m_lists[0]->selectIndex() == static_cast<int>(Function::Logarithm);
        // A logarithm has no finite value at x = 0, so its tips start one cell to the right, at x
        // = 1. The exponential's start at x = 0.
        placeAllTips(Chart::ZERO_X + (logarithm ? Chart::REAL_CELL_WIDTH : 0));
    } else {
        // The field's rule changes before the tip and the graph are refreshed, because both read k
        // from the field.
        if (acceptsZeroK(static_cast<Transformation>(m_lists[n]->selectIndex())))
            m_fields[n]->clearInvalidNum();
        else
            m_fields[n]->setInvalidNum(0, 1);
        setTip(n, m_tips[n]->ui()->x());
    }
    drawChart();
}

void ExpLogScene::textChangeHandler(int n) {
    drawChart();
    // The base shapes every curve, so all tips are placed again at their present x; a k moves only
    // its own curve's tip.
    if (n == 0) {
        for (int i = 0; i < CURVES; ++i)
            setTip(i, m_tips[i]->ui()->x());
    } else {
        setTip(n, m_tips[n]->ui()->x());
    }
}

// The window depends on the field and, for the base, on the chosen function. It receives the field
// the error came from.
void ExpLogScene::errorHandler(int n) {
    if (n > 0)
        addWin(AppLib::makeWin<KWin>(m_fields[n]));
    else if (m_lists[0]->selectIndex() == static_cast<int>(Function::Logarithm))
        addWin(AppLib::makeWin<LogWin>(m_fields[0]));
    else
        addWin(AppLib::makeWin<AWin>(m_fields[0]));
}

// Only the horizontal part of a move is used; setTip works out the height, which keeps the tip on
// its curve.
void ExpLogScene::tipHandler(int n) { setTip(n, m_tips[n]->moveX()); }

// A tip needs both its curve's box and the toggle to be on, so this runs after a change to either
// and after a reset.
void ExpLogScene::icon1Handler() {
    for (int n = 0; n < CURVES; ++n)
        m_tips[n]->ui()->setVisible(curveShown(n) && m_tipToggle->selected());
}

} // namespace qzMathExpLog
