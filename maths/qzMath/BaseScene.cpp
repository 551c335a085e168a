/*
 * Builds the frame of a chart tool's screen around one Chart and keeps it fitted to the stage.
 * construct() makes the layers and wires the buttons; what needs the stage waits for the first
 * ADDED_TO_STAGE. Panning and zooming change the origin and scales, which are static members of
 * Chart and so outlive the scene, and then updateChartAll() draws the axes and calls drawChart().
 * Copying and saving both take their image from chartPicture(). Listeners on the stage are
 * registered under this scene and removed by destroy().
 */
#include "maths/qzMath/BaseScene.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/AppLib/ModuleLink.h"
#include "maths/AppLib/WinBase.h"
#include "maths/qzMath/ChartMath.h"
#include "maths/qzMath/CloseWin.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMath/GraphWin.h"
#include "maths/qzMath/control/ResizeObj.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "runtime/core/Debug.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ImageCodec.h"

#include <cmath>

namespace qzMath {

namespace {
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr double CLOSE_SHIFT_X = -40;
constexpr double CLOSE_SHIFT_Y = -10;
constexpr double TABLET_SCALE = 3;
constexpr double HELP_LEFT_OF_CLOSE = 60;
constexpr double HELP_RAISE = 10;
constexpr int JPEG_QUALITY = 100;

// Clears first, so each call replaces the former rectangle. The rectangle also gives the sprite
// its size, which is how m_mask later reports the width and height of the chart area.
void fillWhite(rt::Sprite& sprite, double width, double height) {
    sprite.graphics().clear();
    sprite.graphics().beginFill(WHITE, 1);
    sprite.graphics().drawRect(0, 0, width, height);
    sprite.graphics().endFill();
}
} // namespace

BaseScene::~BaseScene() { destroy(); }

// May run more than once: after the first run the weak pointer is empty and the listener ids are
// 0, so neither this nor chartEndHandler() finds anything to remove.
void BaseScene::destroy() {
    // The scene may outlive the stage (G keeps it until the next tool starts, or to the bundle's end).
    if (auto listened = m_listenedStage.lock()) listened->removeListenersOf(*this);
    m_listenedStage.reset();
    m_moveListener = m_upListener = 0;
}

// Reports an absent part and returns null instead of throwing, so callers test the result. _baseUI
// must exist, so this works only once construct() has created it.
std::shared_ptr<rt::DisplayObject> BaseScene::part(const std::string& name) const {
    auto found = _baseUI->getChildByName(name);
    if (!found) rt::debug("BaseScene: lib_common has no part " + rt::quoted(name));
    return found;
}

void BaseScene::construct() {
    // These are static, so values left by an earlier scene would otherwise carry over into this
    // one.
    Chart::SCALE_X_VALUE = Chart::SCALE_Y_VALUE = 1;
    Chart::X_UNIT.clear();
    Chart::Y_UNIT.clear();

    // The axis letters' face comes with the tool's library; without it they fall back to the default.
    auto face = AppLib::Helper::registerFont(Config::getClassname(Chart::LETTER_FACE));
    if (!face.ok()) rt::debug("BaseScene: " + face.error());

    _chart = std::make_shared<Chart>();
    _chart->build();
    m_mask = std::make_shared<rt::Sprite>();
    _tipSprite = std::make_shared<rt::Sprite>();
    m_background = std::make_shared<rt::Sprite>();

    _baseUI = AppLib::Helper::createClip(Config::getClassname("lib_common"));
    addChild(_baseUI);
    for (const char* hidden : {"saveFile", "openFile", "help", "restore"})
        if (auto p = part(hidden)) p->setVisible(false);
    if (auto orange = part("left_orange")) orange->setHeight(135);
    if (auto green = part("left_green")) green->setY(342);

    // The order of these insertions sets the layers. Chart and mask each go in at 0, the tips at 2
    // and the background, further down, at 0 again, which gives from the bottom: background, mask,
    // chart, tips, frame.
    addChildAt(_chart, 0);
    addChildAt(m_mask, 0);
    // The chart area starts at the menu background's corner. Mask and chart get the same position,
    // so a point in the chart's coordinates is also measured from the mask's corner.
    if (auto menuBg = part("menu_bg")) {
        m_mask->setX(menuBg->x());
        m_mask->setY(menuBg->y());
    }
    _chart->setMask(m_mask);
    addChildAt(_tipSprite, 2);
    _chart->setX(m_mask->x());
    _chart->setY(m_mask->y());
    // The scene need not be on the stage yet, so the first size comes from G; resize() later takes
    // the stage's own.
    fitMask(AppLib::G::width(), AppLib::G::height());

    m_xToggle = std::make_shared<control::ToggleButton>(part("x1"), part("xSelect"), true);
    m_yToggle = std::make_shared<control::ToggleButton>(part("y1"), part("ySelect"), true);
    _menuToggle = std::make_shared<control::ToggleButton>(part("menu"), part("menuSelect"), false);
    _openFileToggle =
        std::make_shared<control::ToggleButton>(part("openFile"), part("openFileSelect"), false);
    _menuToggle->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { menuClickHandler(); });
    _openFileToggle->addEventListener(rt::Event::CHANGE, *this,
                                      [this](rt::Event&) { openFileClickHandler(); });

    // min, max and restore move the desktop window; the tablet build hides them and wires nothing.
    onPartClick("help", [this] { helpClickHandler(); });
    // The close part opens a dialog instead of leaving at once.
    onPartClick("close", [this] { addWin(AppLib::makeWin<CloseWin>()); });
    onPartClick("zoomOut", [this] { zoomOutClickHandler(); });
    onPartClick("zoomIn", [this] { zoomInClickHandler(); });
    onPartClick("reset", [this] { resetClickHandler(); });
    onPartClick("copyPhoto", [this] { copyPhotoClickHandler(); });
    onPartClick("savePhoto", [this] { savePhotoClickHandler(); });
    onPartClick("saveFile", [this] { saveFileClickHandler(); });
    _chart->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this, [this](rt::Event& e) {
        if (auto* mouse = dynamic_cast<rt::MouseEvent*>(&e)) chartStartMoveHandler(*mouse);
    });
    if (auto top = part("top_bg"))
        top->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this,
                              [this](rt::Event&) { startDragNativeHandler(); });

    // Inserted last at index 0, so that it lies beneath all layers added before.
    addChildAt(m_background, 0);
    fillWhite(*m_background, AppLib::G::width(), AppLib::G::height());
    // The id is kept so that the handler can remove itself on its first run.
    m_addedListener =
        addEventListener(rt::Event::ADDED_TO_STAGE, *this, [this](rt::Event&) { addToStageHandler(); });

    if (Config::isTablet) {
        for (const char* desktopOnly : {"min", "max", "restore"})
            if (auto p = part(desktopOnly)) p->setVisible(false);
        auto close = part("close");
        auto help = part("help");
        if (close) {
            close->setX(close->x() + CLOSE_SHIFT_X);
            close->setY(close->y() + CLOSE_SHIFT_Y);
            close->setScaleX(TABLET_SCALE);
            close->setScaleY(TABLET_SCALE);
        }
        if (close && help) {
            // Uses the position of close after its shift, so close has to be moved first: from x
            // 1000 close goes to 960 and help to 900.
            help->setX(close->x() - HELP_LEFT_OF_CLOSE);
            help->setY(help->y() - HELP_RAISE);
            help->setScaleX(TABLET_SCALE);
            help->setScaleY(TABLET_SCALE);
        }
    }
}

// An absent part gets no listener, only the debug line from part(), so the rest of the screen
// still works.
void BaseScene::onPartClick(const std::string& name, std::function<void()> handler) {
    auto button = part(name);
    if (!button) return;
    button->addEventListener(rt::MouseEvent::CLICK, *this, [this, handler](rt::Event&) {
        auto keep = self(); // a handler may replace this scene
        handler();
    });
}

// Removes its own listener first, so it runs once; otherwise putting the scene on the stage again
// would add a second set of resize keepers and stage listeners.
void BaseScene::addToStageHandler() {
    removeEventListener(m_addedListener);
    addResizeObj(part("top_bg"), std::string(control::EXPAND_LEFT_RIGHT), {});
    for (const char* right : {"help", "min", "restore", "max", "close"})
        addResizeObj(part(right), {}, std::string(control::ALIGN_RIGHT));
    addResizeObj(part("bottom_bg"), std::string(control::EXPAND_LEFT_RIGHT),
                 std::string(control::ALIGN_BOTTOM));
    addResizeObj(part("bottom_text"), {}, std::string(control::ALIGN_BOTTOM));
    addResizeObj(part("bottom_logo"), {}, std::string(control::ALIGN_BOTTOM_RIGHT));
    addResizeObj(part("left_blank"), std::string(control::EXPAND_UP_DOWN), {});
    addResizeObj(part("menu_bg"), std::string(control::EXPAND_UP_DOWN), {});
    if (auto* s = stage()) {
        // Kept so that destroy() can still reach the stage when the scene is no longer on it and
        // stage() gives null.
        m_listenedStage = s->self<rt::Stage>();
        s->addEventListener(rt::Event::RESIZE, *this, [this](rt::Event&) { resize(); });
        s->addEventListener(rt::MouseEvent::MOUSE_WHEEL, *this, [this](rt::Event& e) {
            if (auto* mouse = dynamic_cast<rt::MouseEvent*>(&e)) mouseWheelHandler(*mouse);
        });
    }
    resize();
    showMenu(false);
}

void BaseScene::addResizeObj(const std::shared_ptr<rt::DisplayObject>& piece, std::string expand,
                             std::string align) {
    // Lets callers pass the result of part() unchecked.
    if (!piece) return;
    _resizeList.push_back(std::make_shared<control::ResizeObj>(piece, std::move(expand), std::move(align)));
}

// Leaves 2 units free at the right and above the bottom bar. With the mask at 100, 80, a stage of
// 1024 x 768 and a bar 30 high, the area is 922 x 656. Without the bar its height counts as 0.
void BaseScene::fitMask(double stageWidth, double stageHeight) {
    auto bottom = part("bottom_bg");
    const double bottomHeight = bottom ? bottom->height() : 0;
    fillWhite(*m_mask, stageWidth - m_mask->x() - 2, stageHeight - m_mask->y() - 2 - bottomHeight);
}

void BaseScene::resize() {
    auto* s = stage();
    if (!s) return; // hidden by the host: the stage belongs to whatever shows now
    for (const auto& keeper : _resizeList)
        keeper->update();
    fitMask(s->stageWidth(), s->stageHeight());
    updateChartAll();
    fillWhite(*m_background, s->stageWidth(), s->stageHeight());
}

// The label intervals follow from the scales, so they are brought up to date before anything is
// drawn.
void BaseScene::updateChartAll() {
    Chart::SCALE_X_INTERVAL = chart::labelInterval(Chart::SCALE_X);
    Chart::SCALE_Y_INTERVAL = chart::labelInterval(Chart::SCALE_Y);
    _chart->draw();
    drawChart();
}

bool BaseScene::xSelected() const { return m_xToggle->selected(); }
bool BaseScene::ySelected() const { return m_yToggle->selected(); }

void BaseScene::resetClickHandler() {
    m_xToggle->setSelected(true);
    m_yToggle->setSelected(true);
    Chart::SCALE_X = Chart::SCALE_Y = 1;
    // The origin goes to the middle of the chart area: for an area of 922 x 656 that is 461, 328.
    Chart::ZERO_X = m_mask->width() / 2;
    Chart::ZERO_Y = m_mask->height() / 2;
    Chart::resetCell();
}

void BaseScene::zoom(bool enlarge) {
    const auto scales = chart::zoomStep({Chart::SCALE_X, Chart::SCALE_Y}, xSelected(), ySelected(), enlarge);
    // With both axes selected, unchanged scales mean there is nothing to redraw. With an axis off,
    // the redraw goes ahead even if the scales stayed the same.
    if (scales == chart::Scales{Chart::SCALE_X, Chart::SCALE_Y} && xSelected() && ySelected()) return;
    Chart::SCALE_X = scales.x;
    Chart::SCALE_Y = scales.y;
    Chart::resetCell();
    updateChartAll();
}

// The part called zoomOut is the one that enlarges, and zoomIn the one that does not; go by the
// flag, not the name. A positive wheel delta does the same as zoomOut, and a delta of 0 does
// nothing.
void BaseScene::zoomOutClickHandler() { zoom(true); }
void BaseScene::zoomInClickHandler() { zoom(false); }

void BaseScene::mouseWheelHandler(rt::MouseEvent& event) {
    if (!stage()) return; // hidden by the host
    if (event.delta() > 0)
        zoomOutClickHandler();
    else if (event.delta() < 0)
        zoomInClickHandler();
}

// Sets the background, the arrow, the menu if there is one, and the toggle together, so that the
// button matches what is seen.
void BaseScene::showMenu(bool show) {
    for (const char* piece : {"menu_bg", "menu_arrow"})
        if (auto p = part(piece)) p->setVisible(show);
    if (_menuUI) _menuUI->setVisible(show);
    _menuToggle->setSelected(show);
}

// Decides by whether menu_bg is visible and not by the toggle's own state. An absent menu_bg
// counts as hidden, so the click then shows the menu.
void BaseScene::menuClickHandler() {
    auto menuBg = _baseUI->getChildByName("menu_bg");
    showMenu(!(menuBg && menuBg->visible()));
}

// Records the pointer, the origin and the position of each tip at the press. Every move is worked
// out from these and not from the previous move, so no error adds up during a long drag.
void BaseScene::chartStartMoveHandler(rt::MouseEvent& event) {
    auto* s = stage();
    if (!s) return;
    m_panStartX = event.stageX();
    m_panStartY = event.stageY();
    m_panZeroX = Chart::ZERO_X;
    m_panZeroY = Chart::ZERO_Y;
    m_tipStart.clear();
    const auto& tips = _chart->tipSprite();
    for (int i = 0; i < tips->numChildren(); ++i) {
        auto child = tips->getChildAt(i);
        m_tipStart.emplace_back(child->x(), child->y());
    }
    // Ends a pan whose mouse-up never arrived, which would otherwise leave its listeners on the
    // stage beside the new ones. It also resets the cursor, so it has to come before the hand is
    // set.
    chartEndHandler();
    s->setCursor(rt::Cursor::Hand);
    // Move and release are heard on the stage and not on the chart, so the pan continues when the
    // pointer leaves the chart.
    m_listenedStage = s->self<rt::Stage>();
    m_moveListener = s->addEventListener(rt::MouseEvent::MOUSE_MOVE, *this, [this](rt::Event& e) {
        if (auto* mouse = dynamic_cast<rt::MouseEvent*>(&e)) chartMoveHandler(*mouse);
    });
    m_upListener =
        s->addEventListener(rt::MouseEvent::MOUSE_UP, *this, [this](rt::Event&) { chartEndHandler(); });
}

// With the press at 300, 200 and the origin then at 461, 328, a pointer at 320, 190 gives a shift
// of 20, -10 and an origin of 481, 318.
void BaseScene::chartMoveHandler(rt::MouseEvent& event) {
    const double dx = event.stageX() - m_panStartX;
    const double dy = event.stageY() - m_panStartY;
    Chart::ZERO_X = m_panZeroX + dx;
    Chart::ZERO_Y = m_panZeroY + dy;
    const auto& tips = _chart->tipSprite();
    // Tips are matched to their recorded positions by index. The second bound leaves alone those
    // beyond the recorded number, should tips have been added since the press.
    for (int i = 0; i < tips->numChildren() && i < static_cast<int>(m_tipStart.size()); ++i) {
        auto child = tips->getChildAt(i);
        child->setX(m_tipStart[i].first + dx);
        child->setY(m_tipStart[i].second + dy);
    }
    updateChartAll();
}

// Does nothing unless a pan is running, which the listener ids show. It uses the remembered stage,
// so it also works when the scene has left the stage.
void BaseScene::chartEndHandler() {
    auto listened = m_listenedStage.lock();
    if (!listened || (!m_moveListener && !m_upListener)) return;
    listened->setCursor(rt::Cursor::Arrow);
    listened->removeEventListener(m_moveListener);
    listened->removeEventListener(m_upListener);
    m_moveListener = m_upListener = 0;
}

// Gives the chart area as an opaque picture on white, or null when the area is less than one whole
// pixel wide or high; both callers then stop. Sizes are rounded down, so 922.7 becomes 922.
std::shared_ptr<rt::BitmapData> BaseScene::chartPicture() {
    const int width = static_cast<int>(std::floor(m_mask->width()));
    const int height = static_cast<int>(std::floor(m_mask->height()));
    if (width < 1 || height < 1) {
        rt::debug("BaseScene: no picture of a chart area " + std::to_string(width) + " x " +
                  std::to_string(height));
        return nullptr;
    }
    auto picture = rt::BitmapData::create(width, height, false, 0xFFFFFFFF);
    // The mask is taken off only for the drawing, where the bitmap's own edges do the cropping,
    // and must go back on afterwards or the chart would spill over the frame.
    _chart->setMask(nullptr);
    picture->draw(*_chart, {}, {}, std::nullopt, true);
    _chart->setMask(m_mask);
    return picture;
}

void BaseScene::copyPhotoClickHandler() {
    auto picture = chartPicture();
    if (!picture) return;
    const auto& clipboard = AppLib::ModuleLink::services().clipboard;
    if (!clipboard || !clipboard->setBitmap({rt::encodePng(*picture), picture->width(), picture->height()})) {
        rt::debug("BaseScene: the clipboard did not take the chart picture");
        return;
    }
    // Reached only when the clipboard has accepted the picture, so the dialog does not appear
    // after a failure.
    addWin(AppLib::makeWin<GraphWin>());
}

void BaseScene::savePhotoClickHandler() {
    auto picture = chartPicture();
    if (!picture) return;
    const auto& dialog = AppLib::ModuleLink::services().saveDialog;
    if (!dialog) {
        rt::debug("BaseScene: no file-save dialog for the chart picture");
        return;
    }
    // The extension is added here, so _saveFileName has to be a name without one.
    dialog->save(rt::encodeJpeg(*picture, JPEG_QUALITY), _saveFileName + ".jpg",
                 [](const rt::SaveResult&) {});
}

} // namespace qzMath
