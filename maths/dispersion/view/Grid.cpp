// One cell of the data view; see Grid.h.
#include "maths/dispersion/view/Grid.h"

#include "maths/dispersion/view/DataDiagram.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <stdexcept>

namespace dispersion {

Grid::Grid(std::shared_ptr<rt::MovieClip> ui, DataDiagram& diagram, CellAt at)
    : _diagram1(diagram), _ui(std::move(ui)), _at(at) {
    _select = _ui->getChild<rt::InteractiveObject>("select");
    _text = _ui->getChild<rt::TextField>("text");
    if (!_select || !_text) throw std::runtime_error("a data cell needs its select and text parts");
    _ui->setDoubleClickEnabled(true);
    _select->setVisible(false);
    // The highlight covers part of the cell once shown, so it must not become the target of clicks
    // meant for the cell.
    _select->setMouseEnabled(false);
    // Turning off the pointer on a container does not turn it off for its children, so those are
    // stopped separately.
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(_select))
        box->setMouseChildren(false);
    _text->setType(rt::TextFieldType::Input);
    _text->setRestrict("0-9");
    _text->setMaxChars(static_cast<int>(kCellDigits));
    _text->setText("");
    // Until startEdit() the field ignores the pointer, so a click lands on the cell and selects it
    // instead of placing a caret.
    _text->setMouseEnabled(false);
    _ui->addEventListener(rt::MouseEvent::CLICK, this, &Grid::onClick);
    _ui->addEventListener(rt::MouseEvent::DOUBLE_CLICK, this, &Grid::onDoubleClick);
    _ui->addEventListener(rt::KeyboardEvent::KEY_UP, this, &Grid::onCellKey);
    _text->addEventListener(rt::KeyboardEvent::KEY_UP, this, &Grid::onFieldKey);
    _text->addEventListener(rt::FocusEvent::FOCUS_OUT, this, &Grid::onFieldFocusOut);
}

std::string Grid::getText() const { return _text->text(); }

void Grid::setText(const std::string& text) { _text->setText(text); }

// The highlight's visibility is the selected state itself; there is no separate flag to keep in
// step. Focus goes to the clip so that key releases reach onCellKey. Off the stage the focus step
// is skipped.
void Grid::setSelect(bool on) {
    _select->setVisible(on);
    if (on) {
        if (rt::Stage* stage = _ui->stage()) stage->setFocus(_ui);
    } else {
        _text->setMouseEnabled(false);
    }
}

bool Grid::isSelect() const { return _select->visible(); }

void Grid::clear() {
    setText("");
    setSelect(false);
}

// The pointer is enabled first, then focus moves to the field. With the whole text selected, the
// first digit typed replaces the old value.
void Grid::startEdit() {
    _text->setMouseEnabled(true);
    if (rt::Stage* stage = _ui->stage()) stage->setFocus(_text);
    _text->setSelection(0, _text->length());
}

void Grid::onClick(rt::MouseEvent& e) {
    e.stopPropagation();
    _diagram1.select(*this);
}

void Grid::onDoubleClick(rt::MouseEvent& e) {
    e.stopPropagation();
    startEdit();
}

void Grid::onCellKey(rt::KeyboardEvent& e) {
    switch (e.keyCode()) {
    case rt::Keys::UP:
        _diagram1.select(Move::Up);
        break;
    case rt::Keys::DOWN:
        _diagram1.select(Move::Down);
        break;
    case rt::Keys::DELETE:
        // Delete goes through the data view by position instead of clearing the field here, so the
        // view decides what emptying the cell means.
        _diagram1.empty(_at);
        break;
    case rt::Keys::ENTER:
        startEdit();
        break;
    default:
        break;
    }
}

void Grid::onFieldKey(rt::KeyboardEvent& e) {
    // The field lies inside the cell's clip, so its key events would bubble to onCellKey. There
    // Delete would empty the cell during typing and Enter would start editing again.
    e.stopPropagation();
    if (e.keyCode() != rt::Keys::ENTER) return;
    commit();
    // Focus returns to the clip, so Up, Down and Delete act on the cell again.
    if (rt::Stage* stage = _ui->stage()) stage->setFocus(_ui);
}

void Grid::onFieldFocusOut(rt::FocusEvent&) { commit(); }

void Grid::commit() {
    _diagram1.commit(_at, _text->text());
    // The text is read afresh after the view's commit, which may have changed it. An empty field
    // keeps taking the pointer until setSelect(false) stops it.
    if (!_text->text().empty()) _text->setMouseEnabled(false);
}

} // namespace dispersion
