// One cell of the data view: its clip, its highlight (the cell is selected exactly while it
// shows) and its digits field, which takes the pointer only while the cell is edited.
#pragma once

#include "maths/dispersion/model/Worksheet.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace rt {
class InteractiveObject;
class Event;
class FocusEvent;
class KeyboardEvent;
class MouseEvent;
class MovieClip;
class TextField;
} // namespace rt

namespace dispersion {

class DataDiagram;

class Grid : public rt::ListenerOwner {
public:
    // The data view owns its cells and outlives them.
    Grid(std::shared_ptr<rt::MovieClip> ui, DataDiagram& diagram, CellAt at);
    ~Grid() override = default;

    std::string getText() const;
    void setText(const std::string& text);
    // True shows the highlight and gives the cell the keyboard focus; false hides it and ends editing.
    void setSelect(bool on);
    bool isSelect() const;
    void clear();
    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }
    CellAt at() const { return _at; }
    // The field takes the pointer and the focus, its whole text selected.
    void startEdit();

private:
    void onClick(rt::MouseEvent& e);
    void onDoubleClick(rt::MouseEvent& e);
    void onCellKey(rt::KeyboardEvent& e);
    void onFieldKey(rt::KeyboardEvent& e);
    void onFieldFocusOut(rt::FocusEvent& e);
    void commit();

    DataDiagram& _diagram1;
    std::shared_ptr<rt::MovieClip> _ui;
    std::shared_ptr<rt::InteractiveObject> _select;
    std::shared_ptr<rt::TextField> _text;
    CellAt _at;
};

} // namespace dispersion
