// The data view; see DataDiagram.h.
#include "maths/dispersion/view/DataDiagram.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/AppLib/SceneBase.h"
#include "maths/AppLib/WinBase.h"
#include "maths/dispersion/view/RequireWin.h"
#include "maths/dispersion/view/StatisticsHost.h"
#include "maths/qzMath/Config.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <stdexcept>

namespace dispersion {

namespace {

// Keeps the worksheet model and the grid of cells in step: edits go to _sheet first, and the cells
// are then refreshed from it, by show() for the whole grid or singly in commit() and empty(). A
// press starts either a strip drag, which scrolls one column, or a rubber band, which selects
// cells; the stage supplies the moves and the release, so the gesture goes on outside the view. A
// column's scroll offset is simply the y of its sprite, which dragging, the wheel and the band's
// cell test all read.
constexpr double kWindowWidth = 888;

std::shared_ptr<rt::MovieClip> clipOf(const std::string& base) {
    return AppLib::Helper::createClip(qzMath::Config::getClassname(base));
}

} // namespace

DataDiagram::DataDiagram(std::shared_ptr<rt::MovieClip> ui) : Diagram(std::move(ui)) {
    _container = _ui->getChild<rt::DisplayObjectContainer>("container");
    if (!_container) throw std::runtime_error("the data view has no container part");
    for (std::size_t k = 0; k < kColumns; ++k) {
        auto column = std::make_shared<rt::Sprite>();
        column->setX(kColumnStep * static_cast<double>(k));
        auto strip = std::make_shared<rt::Sprite>();
        for (std::size_t r = 0; r < kRows; ++r) {
            auto title = clipOf("lib_data_title");
            title->setY(kRowHeight * static_cast<double>(r));
            if (auto text = title->getChild<rt::TextField>("text")) {
                text->setText(std::to_string(r + 1));
                text->setMouseEnabled(false);
            }
            strip->addChild(title);
        }
        column->addChild(strip);
        for (std::size_t r = 0; r < kRows; ++r) {
            auto cell = clipOf(r % 2 == 0 ? "lib_data_item1" : "lib_data_item2");
            cell->setX(kCellX);
            cell->setY(kRowHeight * static_cast<double>(r));
            column->addChild(cell);
            _gridList[k].push_back(std::make_unique<Grid>(cell, *this, CellAt{k, r}));
        }
        // Each pass overwrites this, so the width of the last column's first cell stays, and
        // band() uses it for the cells of every column.
        _cellWidth = _gridList[k].front()->ui()->width();
        _container->addChild(column);
        _columns[k] = column;
        _strips[k] = strip;
    }
    // The window: from the container's top to 2 points above the scene symbol's bottom_bg.
    _windowHeight = kRowHeight * static_cast<double>(kRows);
    auto scene = _ui->parent() ? _ui->parent()->parent() : nullptr;
    auto bottom = scene ? scene->getChildByName("bottom_bg") : nullptr;
    if (bottom) {
        // Both tops are taken in stage coordinates, since the two parts have different parents.
        // With the container at 100 and bottom_bg at 600 the window is 498 high; a bottom_bg above
        // the container gives 0.
        const double top = _container->localToGlobal({0, 0}).y;
        _windowHeight = std::max(0.0, bottom->localToGlobal({0, 0}).y - 2 - top);
    } else {
        rt::debug("DataDiagram: no bottom_bg two levels up; the window shows all 100 rows");
    }
    // The shape is the container's mask and also the area in which onWheel accepts the wheel, so
    // it takes the container's position within _ui.
    _window = std::make_shared<rt::Shape>();
    _window->graphics().beginFill(0xFFFFFF);
    _window->graphics().drawRect(0, 0, kWindowWidth, _windowHeight);
    _window->graphics().endFill();
    _window->setX(_container->x());
    _window->setY(_container->y());
    _ui->addChild(_window);
    _container->setMask(_window);

    _ui->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DataDiagram::onPress);
    if (rt::Stage* stage = AppLib::G::stage()) {
        stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &DataDiagram::onMove);
        stage->addEventListener(rt::MouseEvent::MOUSE_UP, this, &DataDiagram::onRelease);
        stage->addEventListener(rt::MouseEvent::MOUSE_WHEEL, this, &DataDiagram::onWheel);
    } else {
        rt::debug("DataDiagram: G has no stage; no wheel, drag or rubber band");
    }
}

DataDiagram::~DataDiagram() = default;

// No value means that the worksheet found the data too short; the dialog is then already open if
// there is a scene, and the caller only has to stop.
std::optional<DataSet> DataDiagram::getData(bool selectedOnly) {
    DataRequest request = _sheet.getData(selectedOnly);
    if (request.tooShort) {
        if (auto scene = AppLib::G::curScene()) scene->addWin(AppLib::makeWin<RequireWin>());
        return std::nullopt;
    }
    return request.data;
}

void DataDiagram::sort() {
    _sheet.sort();
    show();
}

void DataDiagram::gen(int sets, int count, int low, int high) {
    _sheet.gen(sets, count, low, high, [](int lo, int hi) { return AppLib::Helper::random(lo, hi); });
    show();
}

void DataDiagram::select(Move direction) {
    _sheet.move(direction);
    show();
}

void DataDiagram::select(const Grid& target) {
    _sheet.selectOnly(target.at());
    show();
}

void DataDiagram::clear() {
    _sheet.clear();
    show();
}

void DataDiagram::commit(CellAt at, const std::string& text) {
    // A refused text leaves the sheet alone. The cell is rewritten from the sheet either way, so
    // it shows the stored text and not what was typed.
    if (auto committed = committedCellText(text)) _sheet.setText(at, *committed);
    grid(at).setText(_sheet.text(at));
}

void DataDiagram::empty(CellAt at) {
    _sheet.setText(at, "");
    grid(at).setText("");
}

double DataDiagram::offset(std::size_t column) const { return _columns[column]->y(); }

void DataDiagram::scrollTo(std::size_t column, double y) {
    _columns[column]->setY(scrolledOffset(y, _windowHeight));
}

void DataDiagram::band(double x1, double y1, double x2, double y2) {
    // The corners are sorted first, so a drag in any direction gives the same rectangle, and then
    // brought into the container's space, where the cells are placed.
    const rt::Point a = _container->globalToLocal({std::min(x1, x2), std::min(y1, y2)});
    const rt::Point b = _container->globalToLocal({std::max(x1, x2), std::max(y1, y2)});
    _sheet.selectWhere([&](CellAt at) {
        const double left = kColumnStep * static_cast<double>(at.column) + kCellX;
        // The column's scroll is part of the cell's place: scrolled up by three row heights, the
        // cell of row index 5 has its top two row heights below the container's top. Edges that
        // just touch count as a hit.
        const double top = offset(at.column) + kRowHeight * static_cast<double>(at.row);
        return left <= b.x && a.x <= left + _cellWidth && top <= b.y && a.y <= top + kRowHeight;
    });
    show();
}

void DataDiagram::show() {
    for (std::size_t k = 0; k < kColumns; ++k)
        for (std::size_t r = 0; r < kRows; ++r) {
            Grid& cell = *_gridList[k][r];
            const std::string& text = _sheet.text({k, r});
            // Only cells that differ from the sheet are written to, which spares most of the grid
            // on each move of the band.
            if (cell.getText() != text) cell.setText(text);
            const bool selected = _sheet.isSelected({k, r});
            if (cell.isSelect() != selected) cell.setSelect(selected);
        }
    // The focused cell is set after the loop, even if it is already selected, so that its call
    // comes last.
    if (auto focus = _sheet.focus()) grid(*focus).setSelect(true);
}

void DataDiagram::onPress(rt::MouseEvent& e) {
    for (std::size_t k = 0; k < kColumns; ++k) {
        // A press on a strip returns before the band's start is stored, so one press never starts
        // both gestures.
        if (!_strips[k]->hitTestPoint(e.stageX(), e.stageY())) continue;
        _curLeft = k;
        _colPos = offset(k);
        _stagePos = e.stageY();
        return;
    }
    _dragPos = std::make_pair(e.stageX(), e.stageY());
}

void DataDiagram::onMove(rt::MouseEvent& e) {
    if (_curLeft)
        scrollTo(*_curLeft, _colPos + e.stageY() - _stagePos);
    else if (_dragPos)
        band(_dragPos->first, _dragPos->second, e.stageX(), e.stageY());
}

void DataDiagram::onRelease(rt::MouseEvent&) {
    _curLeft.reset();
    _dragPos.reset();
}

void DataDiagram::onWheel(rt::MouseEvent& e) {
    // The stage reports the wheel wherever the pointer is, so a hidden view and a pointer outside
    // the window are sorted out here. A positive delta moves the column under the pointer down by
    // one row.
    if (!_ui->visible() || !_window->hitTestPoint(e.stageX(), e.stageY())) return;
    const rt::Point at = _container->globalToLocal({e.stageX(), e.stageY()});
    const std::size_t column = wheelColumn(at.x, _container->width());
    scrollTo(column, offset(column) + (e.delta() > 0 ? kRowHeight : -kRowHeight));
}

} // namespace dispersion
