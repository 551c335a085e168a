// The trigonometric graphs tool's scene; see TrigonometricScene.h.
#include "maths/qzMathTrigonometric/view/TrigonometricScene.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/AppLib/WinBase.h"
#include "maths/qzMath/Chart.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DownList.h"
#include "maths/qzMath/control/Tip.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "maths/qzMathTrigonometric/model/KRules.h"
#include "maths/qzMathTrigonometric/model/TipReading.h"
#include "maths/qzMathTrigonometric/view/KWin.h"
#include "maths/qzMathTrigonometric/view/NumberText.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace qzMathTrigonometric {

using qzMath::Chart;
namespace control = qzMath::control;

namespace {
constexpr double LINE_WIDTH = 1.5;
constexpr double LINE_ALPHA = 0.8;
constexpr double LEFT_GREEN_HEIGHT = 65;
constexpr double STRIP_GAP = 2;
constexpr int LABEL_INTERVAL = 2;
// Frame of a k picture while the curve's transformation is y = f(x + k).
constexpr int K_DEGREES_FRAME = 2;
} // namespace

// For parts the scene cannot work without: a missing child and one that is not a movie clip both
// throw here, instead of failing later as a null pointer. m_menu must already be set.
std::shared_ptr<rt::MovieClip> TrigonometricScene::menuPart(const std::string& name) const {
    auto found = std::dynamic_pointer_cast<rt::MovieClip>(m_menu->getChildByName(name));
    if (!found) throw std::runtime_error("TrigonometricScene: the menu has no part " + name);
    return found;
}

void TrigonometricScene::construct() {
    BaseScene::construct();
    _saveFileName = "Trigonometric";

    m_ui = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_scene"));
    addChild(m_ui);
    m_menu = std::dynamic_pointer_cast<rt::MovieClip>(m_ui->getChildByName("menu"));
    if (!m_menu) throw std::runtime_error("TrigonometricScene: lib_scene has no menu");
    _menuUI = m_menu;
    m_menu->setVisible(false);
    fitLeftStrips();

    // These are static members of Chart, not of this scene's chart object, so they are set here on
    // each construction, ahead of the resetClickHandler call below that updates the chart.
    Chart::SCALE_X_VALUE = DEGREES_PER_CELL;
    Chart::SCALE_Y_VALUE = VALUE_PER_CELL;
    Chart::X_UNIT = "\xC2\xB0";

    for (int n = 0; n < CURVES; ++n)
        buildCurve(n);

    m_tipToggle = std::make_shared<control::ToggleButton>(m_ui->getChildByName("icon1"),
                                                          m_ui->getChildByName("icon1Select"), false);
    m_tipToggle->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { showTips(); });

    // Must come after the curves and the tip toggle are built, because the reset goes through the
    // lists, check boxes, k fields, tips and toggle without testing for null.
    resetClickHandler();

    if (auto title = m_ui->getChildByName("title"))
        title->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this,
                                [this](rt::Event&) { startDragNativeHandler(); });
}

// Gives the green strip its fixed height and stretches the blank one below it down to a gap above
// the bottom bar. With green at y 0, a height of 600 and a bar of 50, blank starts at 67 and is
// 600 - 50 - 2 - 67 = 481 high. If one of the three parts is missing, nothing is changed.
void TrigonometricScene::fitLeftStrips() {
    auto green = part("left_green");
    auto blank = part("left_blank");
    auto bottom = part("bottom_bg");
    if (!green || !blank || !bottom) return;
    green->setHeight(LEFT_GREEN_HEIGHT);
    blank->setY(green->y() + LEFT_GREEN_HEIGHT + STRIP_GAP);
    blank->setHeight(AppLib::G::height() - bottom->height() - STRIP_GAP - blank->y());
}

// n counts from 0 while the asset names count from 1, so n = 1 uses "checkbox2", "dl2", "text2"
// and "tip2". Curve 1 has its box ticked and disabled, and its list picks the function; the other
// curves get a transformation list and a k field instead.
void TrigonometricScene::buildCurve(int n) {
    const std::string number = std::to_string(n + 1);
    auto box = std::make_shared<control::CheckBox>(menuPart("checkbox" + number), n + 2, n == 0);
    m_checkBoxes[n] = box;
    if (n == 0) {
        box->setEnable(false);
        // curve() casts the selected index straight to Function, so the order of these entries
        // must follow that enum.
        m_lists[n] = std::make_shared<control::DownList>(
            menuPart("dl1"), std::vector<std::string>{"lib_down11", "lib_down12", "lib_down13"}, 0);
        m_lists[n]->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { redraw(); });
    } else {
        box->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { redraw(); });
        // The index is cast to Transformation, so these four entries must keep the order of that
        // enum.
        m_lists[n] = std::make_shared<control::DownList>(
            menuPart("dl" + number),
            std::vector<std::string>{"lib_down21", "lib_down22", "lib_down23", "lib_down24"}, 0);
        m_lists[n]->addEventListener(rt::Event::CHANGE, *this,
                                     [this, n](rt::Event&) { transformationChanged(n); });
        auto text = std::dynamic_pointer_cast<rt::TextField>(m_menu->getChildByName("text" + number));
        if (!text) throw std::runtime_error("TrigonometricScene: the menu has no field text" + number);
        auto field = std::make_shared<NumberText>(text, kSettings(Transformation::AddOutside));
        // Curve 1 has no k, so the fields are stored one place lower than the curves.
        m_kFields[n - 1] = field;
        field->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { redraw(); });
        // The field stays blocked after this event until the window's ok resets it.
        field->addEventListener(rt::TextEvent::ERROR, *this,
                                [this, n](rt::Event&) { addWin(AppLib::makeWin<KWin>(m_kFields[n - 1])); });
    }

    auto tipClip = std::dynamic_pointer_cast<rt::MovieClip>(m_ui->getChildByName("tip" + number));
    if (!tipClip) throw std::runtime_error("TrigonometricScene: lib_scene has no tip" + number);
    // The tip goes into the chart's tip sprite because placeTip sets its x and y in chart
    // coordinates.
    _chart->tipSprite()->addChild(tipClip);
    m_tips[n] = std::make_shared<control::Tip>(tipClip);
    m_tipTexts[n] = std::dynamic_pointer_cast<rt::TextField>(tipClip->getChildByName("text"));
    if (m_tipTexts[n]) {
        auto format = m_tipTexts[n]->defaultTextFormat();
        format.color = COLOURS[n];
        m_tipTexts[n]->setDefaultTextFormat(format);
        m_tipTexts[n]->setTextFormat(format);
    } else {
        rt::debug("TrigonometricScene: tip" + number + " has no text");
    }
    // A drag only proposes an x; placeTip works out the y on the curve and moves the clip, or
    // leaves it alone when the curve is outside the chart there.
    m_tips[n]->addEventListener(rt::Event::CHANGE, *this,
                                [this, n](rt::Event&) { placeTip(n, m_tips[n]->moveX()); });
}

// Valid for n of 1 or 2 only, as it reads m_kFields[n - 1]. The k goes back to the start value of
// the new transformation, for example 1 for a multiplier. setParams sends no change event, so the
// caller has to redraw.
void TrigonometricScene::showKSettings(int n) {
    const auto transformation = static_cast<Transformation>(m_lists[n]->selectIndex());
    m_kFields[n - 1]->setParams(kSettings(transformation));
    const std::string number = std::to_string(n + 1);
    const bool degrees = transformation == Transformation::AddInside;
    menuPart("k" + number)->gotoAndStop(degrees ? K_DEGREES_FRAME : 1);
    menuPart("k" + number + "t")->setVisible(degrees);
}

void TrigonometricScene::transformationChanged(int n) {
    showKSettings(n);
    redraw();
}

// The function always comes from the first list, so changing it changes all three curves. k is the
// committed value, not the text in the field, so a half-typed or refused entry does not affect the
// drawing or the tips.
Curve TrigonometricScene::curve(int n) const {
    Curve c{static_cast<Function>(m_lists[0]->selectIndex()), std::nullopt, 0};
    if (n > 0) {
        c.transformation = static_cast<Transformation>(m_lists[n]->selectIndex());
        c.k = m_kFields[n - 1]->committedValue();
    }
    return c;
}

bool TrigonometricScene::curveShown(int n) const { return m_checkBoxes[n]->selected(); }

// Built afresh on each call, because zooming changes the Chart values it copies. The size is that
// of the mask, the part of the chart that can be seen.
ChartView TrigonometricScene::chartView() const {
    return {Chart::ZERO_X,           Chart::ZERO_Y,        Chart::REAL_CELL_WIDTH,
            Chart::REAL_CELL_HEIGHT, chartMask()->width(), chartMask()->height()};
}

void TrigonometricScene::drawChart() {
    auto& g = _chart->mainSprite()->graphics();
    g.clear();
    const ChartView view = chartView();
    for (int n = 0; n < CURVES; ++n) {
        if (!curveShown(n)) continue;
        g.lineStyle(LINE_WIDTH, COLOURS[n], LINE_ALPHA, rt::CapsStyle::Square, rt::JointStyle::Miter, 1);
        // Both buffers are members so that their storage is reused from one redraw to the next;
        // tracePath and simplifyPath clear them before filling.
        tracePath(curve(n), view, m_samples);
        simplifyPath(m_samples, m_path);
        for (const auto& p : m_path) {
            // The first point of a path always starts a piece, so moveTo comes before any lineTo
            // and no line joins one curve to the next.
            if (p.startsPiece)
                g.moveTo(p.x, p.y);
            else
                g.lineTo(p.x, p.y);
        }
    }
}

void TrigonometricScene::redraw() {
    drawChart();
    showTips();
    // Hidden tips are placed too, so that switching them on only has to change their visibility.
    // Passing the tip's own x keeps it in place while its y and text follow the changed curve.
    for (int n = 0; n < CURVES; ++n)
        placeTip(n, m_tips[n]->ui()->x());
}

void TrigonometricScene::showTips() {
    for (int n = 0; n < CURVES; ++n)
        m_tips[n]->ui()->setVisible(curveShown(n) && m_tipToggle->selected());
}

void TrigonometricScene::placeTip(int n, double px) {
    // The qualified name is needed because this method hides the free function of the same name.
    // When that returns nothing, the tip keeps its old x, y and text together, so its reading
    // still matches the place where it was last put.
    const auto placed = qzMathTrigonometric::placeTip(curve(n), chartView(), px);
    if (!placed) return;
    if (m_tipTexts[n]) m_tipTexts[n]->setText(placed->text);
    m_tips[n]->ui()->setX(placed->x);
    m_tips[n]->ui()->setY(placed->y);
}

// The order matters. The lists go back to index 0 before showKSettings, which reads them to choose
// the k rules, and the chart is updated before the tips are placed, since their positions come
// from its origin and cell size. At ZERO_X the angle is 0, so the sine tips read (0°,0).
void TrigonometricScene::resetClickHandler() {
    BaseScene::resetClickHandler();
    Chart::SCALE_X_INTERVAL = Chart::SCALE_Y_INTERVAL = LABEL_INTERVAL;
    m_lists[0]->setSelectIndex(0);
    for (int n = 1; n < CURVES; ++n) {
        m_checkBoxes[n]->setSelected(false);
        m_lists[n]->setSelectIndex(0);
        showKSettings(n);
    }
    m_tipToggle->setSelected(false);
    updateChartAll();
    for (int n = 0; n < CURVES; ++n)
        placeTip(n, Chart::ZERO_X);
    showTips();
}

// Pixel positions lose their meaning when the cell size changes, so each tip's distance from the
// origin is noted in cells first and turned back into pixels afterwards. With the origin at 400
// and cells of 40, a tip at 480 is 2 cells out, or 90°; if cells grow to 50 and the origin stays,
// it goes to 500.
void TrigonometricScene::zoomKeepingTips(bool enlarge) {
    std::array<double, CURVES> cells{};
    for (int n = 0; n < CURVES; ++n)
        cells[n] = (m_tips[n]->ui()->x() - Chart::ZERO_X) / Chart::REAL_CELL_WIDTH;
    if (enlarge)
        BaseScene::zoomOutClickHandler();
    else
        BaseScene::zoomInClickHandler();
    for (int n = 0; n < CURVES; ++n)
        placeTip(n, Chart::ZERO_X + cells[n] * Chart::REAL_CELL_WIDTH);
}

void TrigonometricScene::zoomOutClickHandler() { zoomKeepingTips(true); }
void TrigonometricScene::zoomInClickHandler() { zoomKeepingTips(false); }

} // namespace qzMathTrigonometric
