// The operation group of the box and dot menu (type 2) and the stem menu (type 4): four boxes (add,
// subtract, multiply, divide), one ticked at a time, each with its value field. A committed value
// is checked against the snapshot; a refusal opens its dialog, whose ok puts the value back.
#pragma once

#include "maths/dispersion/model/MenuOptions.h"
#include "maths/dispersion/view/Diagram.h"
#include "maths/dispersion/view/Text22.h"
#include "maths/qzMath/control/CheckBox.h"
#include "runtime/core/EventDispatcher.h"

#include <array>
#include <memory>

namespace dispersion {

class RadioGroup2 : public rt::EventDispatcher {
public:
    // Built disabled. Make it with std::make_shared: a refusal hands the dialog the group.
    RadioGroup2(const std::array<std::shared_ptr<rt::MovieClip>, 4>& boxes,
                const std::array<std::shared_ptr<rt::TextField>, 4>& fields, OptionsMenu& menu, int type);

    // Lets every box take clicks and the ticked box's field the pointer, or stops them all.
    void setEnable(bool on);
    // The refused field shows its last accepted value again.
    void cancelText();
    // The chosen value's checks; a refusal opens its dialog and gives false.
    bool checkValid();
    // The menu's manipulation box ticked (the group enabled and its value checked) or unticked
    // (disabled): whether the chart redraws, which it does not after a refusal.
    bool manipulationBox(bool ticked);
    // The first ticked box with an accepted value: its index and number; otherwise -1 and 0.
    ManiChoice getData() const;

    qzMath::control::CheckBox& box(std::size_t i) { return *_checkList[i]; }
    Text22& field(std::size_t i) { return *_textList[i]; }

private:
    void choose(std::size_t index);
    void onValue(std::size_t index);
    int chosen() const;
    void refuse(std::size_t index, Refusal refusal);

    OptionsMenu& _menu;
    int _type;
    int _curText = -1;
    bool _enabled = false;
    std::array<std::shared_ptr<qzMath::control::CheckBox>, 4> _checkList;
    std::array<std::shared_ptr<Text22>, 4> _textList;
};

} // namespace dispersion
