// The box and dot menu; see Menu2.h.
#include "maths/dispersion/view/Menu2.h"

#include "maths/dispersion/model/FieldRules.h"
#include "maths/dispersion/view/MenuParts.h"
#include "maths/dispersion/view/StatisticsHost.h"
#include "maths/qzMath/Config.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace dispersion {

namespace {

constexpr int kTitleChars = 100;

} // namespace

Menu2::Menu2(std::shared_ptr<rt::MovieClip> ui) : _ui(std::move(ui)) {
    _checkInterval = menuCheckBox(*_ui, "check_intervals");
    _checkTitle = menuCheckBox(*_ui, "check_title");
    _checkGrid = menuCheckBox(*_ui, "check_grid");
    _vertical = menuPart<rt::MovieClip>(*_ui, "vertical");
    // This box sits inside the vertical part, so setType hides it together with that part.
    _checkVertical = menuCheckBox(*menuPart<rt::MovieClip>(*_ui, "vertical"), "check_vertical");
    auto bottom = menuPart<rt::MovieClip>(*_ui, "bottom");
    _bottom = bottom;
    _checkStat = menuCheckBox(*bottom, "check_stat");
    _checkMani = menuCheckBox(*bottom, "check_mani");
    auto editData = menuPart<rt::MovieClip>(*bottom, "editData");
    _editData = editData;
    _checkEdit = menuCheckBox(*editData, "check_edit");
    // The order add, subtract, multiply, divide fixes the index by which RadioGroup2 reports the
    // choice, and boxes and fields must match pairwise. The group keeps a reference to this menu.
    _group = std::make_shared<RadioGroup2>(
        std::array{
            menuPart<rt::MovieClip>(*bottom, "check_add"), menuPart<rt::MovieClip>(*bottom, "check_sub"),
            menuPart<rt::MovieClip>(*bottom, "check_mul"), menuPart<rt::MovieClip>(*bottom, "check_divide")},
        std::array{menuPart<rt::TextField>(*bottom, "text_add"), menuPart<rt::TextField>(*bottom, "text_sub"),
                   menuPart<rt::TextField>(*bottom, "text_mul"),
                   menuPart<rt::TextField>(*bottom, "text_divide")},
        *this, kBoxDotMenu);
    _textMin = std::make_shared<Text21>(menuPart<rt::TextField>(*_ui, "text_min"), 0);
    _textMax = std::make_shared<Text21>(menuPart<rt::TextField>(*_ui, "text_max"), 110);
    _textInterval = std::make_shared<Text21>(menuPart<rt::TextField>(*_ui, "text_interval"), 10);
    _textTitle = std::make_shared<StrText>(menuPart<rt::TextField>(*_ui, "text_title"));
    _textTitle->text()->setMaxChars(kTitleChars);
    // A language table without a title entry gives an empty title. The text is set before the
    // listeners are added below, so filling it in does not ask for a redraw.
    const auto title = qzMath::Config::lang.find("title");
    _textTitle->setText(title == qzMath::Config::lang.end() ? std::string() : title->second);
    _editData->setVisible(false);
    // setType moves the bottom part, so its starting height is kept here to be restored for the
    // box chart.
    _bottomY = _bottom->y();

    // These boxes redraw directly. The manipulation box is wired separately because its value has
    // to pass a check before the chart may change.
    for (const auto& box : {_checkInterval, _checkTitle, _checkGrid, _checkVertical, _checkStat})
        box->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { optionsChanged(); });
    _checkMani->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { onMani(); });
    for (const auto& field : {_textMin, _textMax, _textInterval})
        field->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { optionsChanged(); });
    _textTitle->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { optionsChanged(); });
    _ui->setVisible(false);
}

// Gathers the controls' state afresh at every call, and boxDotOptions turns it into chart options;
// nothing is cached between redraws.
ChartOptions Menu2::options() const {
    BoxDotControls controls;
    controls.intervals = _checkInterval->selected();
    controls.title = _checkTitle->selected();
    controls.grid = _checkGrid->selected();
    controls.vertical = _checkVertical->selected();
    controls.stat = _checkStat->selected();
    controls.mani = _checkMani->selected();
    // The scale is taken from the last accepted texts, so a number still being typed does not
    // reach the chart. An empty text counts as 0.
    controls.min = digitsValue(_textMin->acceptedText());
    controls.max = digitsValue(_textMax->acceptedText());
    controls.interval = digitsValue(_textInterval->acceptedText());
    // Unlike the numbers, the title is taken as it stands in the field.
    controls.titleText = _textTitle->text()->text();
    // The operation's values also come from accepted texts, so a refused value is not applied.
    controls.choice = _group->getData();
    return boxDotOptions(controls);
}

// Called by this menu's own listeners and by the operation group after it accepts a value. Without
// a current host the change is dropped, and options() can still be read later.
void Menu2::optionsChanged() {
    if (StatisticsHost* host = currentHost()) host->menu2Changed(options());
}

// Ticking enables the group and checks the chosen value; a refusal leaves the chart as it is.
// Unticking needs no check, so it redraws at once.
void Menu2::onMani() {
    if (_group->manipulationBox(_checkMani->selected())) optionsChanged();
}

void Menu2::setType(int type) {
    _vertical->setVisible(type == 1);
    // For other types the bottom part moves up into the gap left by the hidden vertical part. With
    // vertical at 200 and bottom at 240, type 2 puts bottom at 200 and type 1 puts it back at 240.
    _bottom->setY(type == 1 ? _bottomY : _vertical->y());
}

} // namespace dispersion
