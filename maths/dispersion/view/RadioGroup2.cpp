// The operation group; see RadioGroup2.h.
#include "maths/dispersion/view/RadioGroup2.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/SceneBase.h"
#include "maths/dispersion/view/RefusalWin.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MovieClip.h"

namespace dispersion {

RadioGroup2::RadioGroup2(const std::array<std::shared_ptr<rt::MovieClip>, 4>& boxes,
                         const std::array<std::shared_ptr<rt::TextField>, 4>& fields, OptionsMenu& menu,
                         int type)
    : _menu(menu), _type(type) {
    for (std::size_t i = 0; i < 4; ++i) {
        _checkList[i] = std::make_shared<qzMath::control::CheckBox>(boxes[i], 2);
        _textList[i] = std::make_shared<Text22>(fields[i]);
        // The index is captured by value, so each listener stays tied to its own box and field.
        _checkList[i]->addEventListener(rt::Event::CHANGE, *this, [this, i](rt::Event&) { choose(i); });
        _textList[i]->addEventListener(rt::Event::CHANGE, *this, [this, i](rt::Event&) { onValue(i); });
    }
    setEnable(false);
}

void RadioGroup2::setEnable(bool on) {
    _enabled = on;
    for (std::size_t i = 0; i < 4; ++i) {
        _checkList[i]->setEnable(on);
        // A field takes the pointer just when the group is enabled and its box is ticked; choose()
        // keeps the same rule.
        _textList[i]->setEnable(on && _checkList[i]->selected());
    }
}

// Sets the boxes by comparison with the index, so clicking the ticked box leaves it ticked.
// Choosing neither checks a value nor redraws.
void RadioGroup2::choose(std::size_t index) {
    for (std::size_t i = 0; i < 4; ++i) {
        _checkList[i]->setSelected(i == index);
        _textList[i]->setEnable(_enabled && i == index);
    }
}

int RadioGroup2::chosen() const {
    for (std::size_t i = 0; i < 4; ++i)
        if (_checkList[i]->selected()) return static_cast<int>(i);
    return -1;
}

void RadioGroup2::onValue(std::size_t index) {
    // Zero is refused before anything else, even in a field whose box is not ticked.
    if (isZeroValue(_textList[index]->getText())) {
        refuse(index, Refusal::Zero);
        return;
    }
    // checkValid() looks at the ticked box's field, which need not be the field just committed.
    if (checkValid()) {
        _textList[index]->confirm();
        _menu.optionsChanged();
    } else if (_curText != static_cast<int>(index)) {
        // Reached when the ticked box's value was refused but another field was committed. That
        // other field goes back at once, while the refused one waits for the dialog's ok. If they
        // are the same field, ok alone restores it.
        _textList[index]->cancel();
    }
}

bool RadioGroup2::checkValid() {
    const int c = chosen();
    // With no box ticked there is no operation to check.
    if (c < 0) return true;
    const auto i = static_cast<std::size_t>(c);
    const DataSet empty;
    const auto& data = Diagram::data();
    // Without a snapshot the value is checked against an empty data set.
    const Refusal refusal = valueRefusal(_type, c, _textList[i]->getText(), data ? *data : empty);
    if (refusal != Refusal::None) {
        refuse(i, refusal);
        return false;
    }
    // Subtraction in both menus, and division in the stem menu, depend on the data. A value that
    // passes is confirmed here, so ticking the manipulation box can also accept it.
    const bool checked = c == static_cast<int>(Manipulation::Subtract) ||
                         (_type == kStemMenu && c == static_cast<int>(Manipulation::Divide));
    if (checked && !_textList[i]->getText().empty()) _textList[i]->confirm();
    return true;
}

bool RadioGroup2::manipulationBox(bool ticked) {
    setEnable(ticked);
    return !ticked || checkValid();
}

void RadioGroup2::refuse(std::size_t index, Refusal refusal) {
    // Recorded before the scene is looked up, because onValue() compares it even when no dialog
    // can be shown.
    _curText = static_cast<int>(index);
    auto scene = AppLib::G::curScene();
    if (!scene) {
        rt::debug("RadioGroup2: no scene to show the refusal on");
        return;
    }
    // The dialog receives a weak pointer, so an open dialog does not keep the group alive.
    // shared_from_this() needs the group to be owned by a shared_ptr.
    scene->addWin(refusalWin(refusal, std::static_pointer_cast<RadioGroup2>(shared_from_this())));
}

void RadioGroup2::cancelText() {
    if (_curText < 0) return;
    _textList[static_cast<std::size_t>(_curText)]->cancel();
    // Resetting to -1 makes a second call do nothing until the next refusal.
    _curText = -1;
}

ManiChoice RadioGroup2::getData() const {
    std::array<bool, 4> ticked{};
    std::array<std::string, 4> values;
    for (std::size_t i = 0; i < 4; ++i) {
        ticked[i] = _checkList[i]->selected();
        // Accepted texts are used, so a value that is half typed or refused stays out of the
        // chart.
        values[i] = _textList[i]->acceptedText();
    }
    return maniChoice(ticked, values);
}

} // namespace dispersion
