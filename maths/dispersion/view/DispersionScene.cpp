// The statistics screen; see DispersionScene.h.
#include "maths/dispersion/view/DispersionScene.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/AppLib/ModuleLink.h"
#include "maths/AppLib/WinBase.h"
#include "maths/dispersion/view/BoxDiagram.h"
#include "maths/dispersion/view/DataDiagram.h"
#include "maths/dispersion/view/DotDiagram.h"
#include "maths/dispersion/view/Menu1.h"
#include "maths/dispersion/view/Menu2.h"
#include "maths/dispersion/view/Menu4.h"
#include "maths/dispersion/view/MenuParts.h"
#include "maths/dispersion/view/SceneWins.h"
#include "maths/dispersion/view/Stat.h"
#include "maths/dispersion/view/StemDiagram.h"
#include "maths/qzMath/CloseWin.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMath/GraphWin.h"
#include "runtime/core/Debug.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ImageCodec.h"

#include <cmath>

namespace dispersion {

namespace {

// Builds the tool's screen and sends each tool-bar click through press(), where toolAction() picks
// the action from the button's name and the current view. Which view is visible is the shared
// state: view(), the menu toggle and the option changes all go by it, and showDiagram() is where
// it changes. The first chart takes its data from the worksheet, and the snapshot then serves
// later charts until construct() or newWorksheet() drops it. construct() has to run before the
// other steps, since they use the parts it creates without checking them.
constexpr double kChartWidth = 888;
constexpr int kJpegQuality = 100;
constexpr double kCloseShiftX = -40;
constexpr double kCloseShiftY = -10;
constexpr double kTabletScale = 3;
constexpr double kHelpLeftOfClose = 60;
constexpr double kHelpRaise = 10;
constexpr const char* kButtons[] = {"new1", "copy", "paste", "sort",      "genData",   "showStat", "box",
                                    "dot",  "stem", "menu",  "copyPhoto", "savePhoto", "help",     "close"};

void fill(rt::Shape& shape, double width, double height) {
    // Clearing first lets fitBackdrop() call this on every resize without piling up rectangles.
    shape.graphics().clear();
    shape.graphics().beginFill(0xFFFFFF);
    shape.graphics().drawRect(0, 0, width, height);
    shape.graphics().endFill();
}

} // namespace

DispersionScene::~DispersionScene() { destroy(); }

void DispersionScene::destroy() {
    // The lock gives nothing if the stage has gone or was never joined. A second call, such as the
    // destructor's after an explicit destroy(), finds the pointer empty and does nothing.
    if (auto listened = _listenedStage.lock()) listened->removeListenersOf(*this);
    _listenedStage.reset();
}

void DispersionScene::construct() {
    // A fresh scene has empty cells: a snapshot of an earlier visit would draw data that is gone.
    Diagram::data().reset();
    registerFonts();
    _ui = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_scene"));
    addChild(_ui);
    _main = menuPart<rt::MovieClip>(*_ui, "main");
    // The menus are made before the charts because the charts receive them: box and dot share
    // _menu2, and stem has _menu4.
    _menu1 = std::make_shared<Menu1>(menuPart<rt::MovieClip>(*_ui, "menu1"));
    _menu2 = std::make_shared<Menu2>(menuPart<rt::MovieClip>(*_ui, "menu2"));
    _menu4 = std::make_shared<Menu4>(menuPart<rt::MovieClip>(*_ui, "menu4"));
    _dataDiagram = std::make_shared<DataDiagram>(menuPart<rt::MovieClip>(*_main, "dataDiagram"));
    _boxDiagram = std::make_shared<BoxDiagram>(menuPart<rt::MovieClip>(*_main, "boxDiagram"), _menu2);
    _dotDiagram = std::make_shared<DotDiagram>(menuPart<rt::MovieClip>(*_main, "dotDiagram"), _menu2);
    _stemDiagram = std::make_shared<StemDiagram>(menuPart<rt::MovieClip>(*_main, "stemDiagram"), _menu4);
    _stat = std::make_shared<Stat>(menuPart<rt::MovieClip>(*_main, "stat"));

    menuPart<rt::DisplayObject>(*_ui, "restore")->setVisible(false);
    layMask();
    for (const char* name : kButtons) {
        const std::string button = name;
        menuPart<rt::DisplayObject>(*_ui, button)
            ->addEventListener(rt::MouseEvent::CLICK, *this, [this, button](rt::Event&) {
                auto keep = self(); // New replaces it
                press(button);
            });
    }

    _backdrop = std::make_shared<rt::Shape>();
    // Index 0 puts the backdrop beneath _ui, which was added earlier.
    addChildAt(_backdrop, 0);
    fitBackdrop();
    addEventListener(rt::Event::ADDED_TO_STAGE, *this, [this](rt::Event&) {
        // The scene may be added to a stage more than once; this keeps it to one resize listener
        // for as long as that stage lives.
        if (!_listenedStage.expired() || !stage()) return;
        auto listened = stage()->self<rt::Stage>();
        _listenedStage = listened;
        listened->addEventListener(rt::Event::RESIZE, *this, [this](rt::Event&) { fitBackdrop(); });
        // The earlier fit may have run without a stage and used G's size, so the backdrop is
        // fitted again to the real one.
        fitBackdrop();
    });
    if (qzMath::Config::isTablet) tabletLayout();
}

void DispersionScene::registerFonts() {
    std::vector<std::string> families;
    for (const std::string& name : qzMath::Config::fontList) {
        auto family = AppLib::Helper::registerFont(qzMath::Config::getClassname(name));
        // A font that fails to register is only logged, and the others still go in.
        if (family.ok())
            families.push_back(family.value());
        else
            rt::debug("DispersionScene: " + family.error());
    }
    for (const std::string& family : families)
        rt::debug("DispersionScene: embedded font " + family);
}

void DispersionScene::layMask() {
    const double bottom = menuPart<rt::DisplayObject>(*_ui, "bottom_bg")->y();
    _mask = std::make_shared<rt::Shape>();
    // Both y values are read as positions within _ui: with bottom_bg at 700 and _main at 100 the
    // mask is 598 high. A negative difference becomes 0, for which chartPicture() gives no
    // picture.
    fill(*_mask, kChartWidth, std::max(0.0, bottom - _main->y() - 2));
    _mask->setX(_main->x());
    _mask->setY(_main->y());
    _ui->addChild(_mask);
    _main->setMask(_mask);
}

void DispersionScene::tabletLayout() {
    for (const char* desktopOnly : {"min", "max", "restore"})
        menuPart<rt::DisplayObject>(*_ui, desktopOnly)->setVisible(false);
    auto close = menuPart<rt::DisplayObject>(*_ui, "close");
    auto help = menuPart<rt::DisplayObject>(*_ui, "help");
    close->setX(close->x() + kCloseShiftX);
    close->setY(close->y() + kCloseShiftY);
    close->setScaleX(kTabletScale);
    close->setScaleY(kTabletScale);
    // The help button is placed from the close button's new x, so close must move first: from 1000
    // it goes to 960, and help lands at 900.
    help->setX(close->x() - kHelpLeftOfClose);
    help->setY(help->y() - kHelpRaise);
    help->setScaleX(kTabletScale);
    help->setScaleY(kTabletScale);
}

void DispersionScene::fitBackdrop() {
    const rt::Stage* s = stage();
    fill(*_backdrop, s ? s->stageWidth() : AppLib::G::width(), s ? s->stageHeight() : AppLib::G::height());
}

StatRow DispersionScene::calc(std::vector<double>& values) { return dispersion::calc(values); }

void DispersionScene::menu2Changed(const ChartOptions& options) {
    // Options reach only the chart that shows. A hidden one gets its own when showDiagram() brings
    // it up.
    if (_boxDiagram->isVisible())
        _boxDiagram->setOptions(options);
    else if (_dotDiagram->isVisible())
        _dotDiagram->setOptions(options);
}

void DispersionScene::menu4Changed(const StemOptions& options) {
    if (_stemDiagram->isVisible()) _stemDiagram->setStemOptions(options);
}

void DispersionScene::newWorksheet() {
    // Resetting the scene may release the last other reference to this one, so it is held until
    // the method ends.
    auto keep = self();
    AppLib::G::resetScene();
    Diagram::data().reset();
}

View DispersionScene::view() const {
    return _boxDiagram->isVisible() || _dotDiagram->isVisible() || _stemDiagram->isVisible() ? View::Diagram
                                                                                             : View::Data;
}

void DispersionScene::press(const std::string& button) {
    switch (toolAction(button, view())) {
    case ToolAction::NewWorksheet:
        addWin(AppLib::makeWin<NewWin>());
        break;
    case ToolAction::Sort:
        _dataDiagram->sort();
        break;
    case ToolAction::ToggleMenu:
        toggleMenu();
        break;
    case ToolAction::ToggleStat:
        showStat();
        break;
    case ToolAction::ShowBox:
        showDiagram(*_boxDiagram);
        break;
    case ToolAction::ShowDot:
        showDiagram(*_dotDiagram);
        break;
    case ToolAction::ShowStem:
        showDiagram(*_stemDiagram);
        break;
    case ToolAction::CopyPicture:
        copyPicture();
        break;
    case ToolAction::SavePicture:
        savePicture();
        break;
    case ToolAction::Intro:
        addWin(AppLib::makeWin<IntroWin>());
        break;
    case ToolAction::Help:
        addWin(AppLib::makeWin<HelpWin>());
        break;
    case ToolAction::Close:
        addWin(AppLib::makeWin<qzMath::CloseWin>());
        break;
    case ToolAction::None:
        break;
    }
}

void DispersionScene::showDiagram(Diagram& chosen) {
    // Pressing the button of the chart already on view changes nothing, and an open menu stays
    // open.
    if (chosen.isVisible()) return;
    for (Diagram* view : std::initializer_list<Diagram*>{_dataDiagram.get(), _boxDiagram.get(),
                                                         _dotDiagram.get(), _stemDiagram.get()})
        view->setVisible(false);
    // This is a copy, so setData() can overwrite the shared snapshot without touching its own
    // argument.
    std::optional<DataSet> data = Diagram::data();
    if (!data) {
        // Only the selected cells are asked for. Data that is too short, or a result without any
        // column names, brings the data view back and stores no snapshot, so the next attempt
        // reads the sheet again.
        data = _dataDiagram->getData(true);
        if (!data || data->names.empty()) {
            _dataDiagram->setVisible(true);
            return;
        }
    }
    // The chart must be visible before setData(): that call has the menu pass its options on, and
    // menu2Changed() and menu4Changed() drop them for a hidden chart.
    chosen.setVisible(true);
    for (const auto& menu : {_menu1->ui(), _menu2->ui(), _menu4->ui()})
        menu->setVisible(false);
    chosen.setData(*data);
}

void DispersionScene::showStat() {
    if (_stat->isVisble()) {
        _stat->setVisible(false);
        return;
    }
    // Here the table covers the whole sheet, not just the selection, and is worked out afresh each
    // time it opens. It does not touch the snapshot.
    const auto data = _dataDiagram->getData(false);
    if (!data) return;
    _stat->setData(data->names, data->statList);
    _stat->setVisible(true);
}

void DispersionScene::toggleMenu() {
    std::shared_ptr<rt::MovieClip> menu = _menu1->ui();
    if (_boxDiagram->isVisible() || _dotDiagram->isVisible()) {
        // Box and dot share this menu, so its type is set before it shows: 1 for box, 2 for dot.
        _menu2->setType(_boxDiagram->isVisible() ? 1 : 2);
        menu = _menu2->ui();
    } else if (_stemDiagram->isVisible()) {
        menu = _menu4->ui();
    }
    // The state is read before all the menus are hidden; read afterwards it would be false each
    // time, and the menu could never be closed.
    const bool shown = menu->visible();
    for (const auto& each : {_menu1->ui(), _menu2->ui(), _menu4->ui()})
        each->setVisible(false);
    menu->setVisible(!shown);
}

std::shared_ptr<rt::BitmapData> DispersionScene::chartPicture() {
    // Fractions are cut off, so a mask of 888 by 598.5 gives a picture of 888 by 598.
    const int width = static_cast<int>(std::floor(_mask->width()));
    const int height = static_cast<int>(std::floor(_mask->height()));
    if (width < 1 || height < 1) {
        rt::debug("DispersionScene: no picture of a chart area " + std::to_string(width) + " x " +
                  std::to_string(height));
        return nullptr;
    }
    auto picture = rt::BitmapData::create(width, height, false, 0xFFFFFFFF);
    // The mask comes off for the drawing and must go back on before the method returns, or the
    // chart would spill over the bottom bar. The picture's own edges do the cutting meanwhile, as
    // the mask starts at _main's origin and has the same size.
    _main->setMask(nullptr);
    picture->draw(*_main, {}, {}, std::nullopt, true);
    _main->setMask(_mask);
    return picture;
}

void DispersionScene::copyPicture() {
    auto picture = chartPicture();
    if (!picture) return;
    const auto& clipboard = AppLib::ModuleLink::services().clipboard;
    // The chart goes over as PNG data with its size in pixels. A missing clipboard and a refused
    // picture end alike, in a debug line, so the window below opens only after a successful copy.
    if (!clipboard || !clipboard->setBitmap({rt::encodePng(*picture), picture->width(), picture->height()})) {
        rt::debug("DispersionScene: the clipboard did not take the chart picture");
        return;
    }
    addWin(AppLib::makeWin<qzMath::GraphWin>());
}

void DispersionScene::savePicture() {
    auto picture = chartPicture();
    if (!picture) return;
    const auto& dialog = AppLib::ModuleLink::services().saveDialog;
    // Without a dialog service the picture is dropped with a debug line, and nothing is encoded.
    if (!dialog) {
        rt::debug("DispersionScene: no file-save dialog for the chart picture");
        return;
    }
    dialog->save(rt::encodeJpeg(*picture, kJpegQuality), "Dispersion.jpg", [](const rt::SaveResult&) {});
}

} // namespace dispersion
