// The stem menu; see Menu4.h.
#include "maths/dispersion/view/Menu4.h"

#include "maths/dispersion/view/MenuParts.h"
#include "maths/dispersion/view/StatisticsHost.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace dispersion {

Menu4::Menu4(std::shared_ptr<rt::MovieClip> ui) : _ui(std::move(ui)) {
    _checkUnits = menuCheckBox(*_ui, "check_units");
    // The entries' order matters: options() passes the selected index on, and 0, 1 and 2 stand for
    // units of 10, 100 and 1000.
    _dl = std::make_shared<qzMath::control::DownList>(
        menuPart<rt::MovieClip>(*_ui, "dl"), std::vector<std::string>{"lib_dl10", "lib_dl100", "lib_dl1000"},
        0);
    _checkStat = menuCheckBox(*_ui, "check_stat");
    _checkMani = menuCheckBox(*_ui, "check_mani");
    _checkEdit = menuCheckBox(*_ui, "check_edit");
    // Boxes and fields are listed in the same order, since the group pairs them by index.
    // kStemMenu makes the group check division as well as subtraction.
    _group = std::make_shared<RadioGroup2>(
        std::array{menuPart<rt::MovieClip>(*_ui, "check_add"), menuPart<rt::MovieClip>(*_ui, "check_sub"),
                   menuPart<rt::MovieClip>(*_ui, "check_mul"), menuPart<rt::MovieClip>(*_ui, "check_divide")},
        std::array{menuPart<rt::TextField>(*_ui, "text_add"), menuPart<rt::TextField>(*_ui, "text_sub"),
                   menuPart<rt::TextField>(*_ui, "text_mul"), menuPart<rt::TextField>(*_ui, "text_divide")},
        *this, kStemMenu);
    for (const auto& box : {_checkUnits, _checkStat})
        box->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { optionsChanged(); });
    _dl->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { optionsChanged(); });
    // The manipulation box goes through onMani, not straight to optionsChanged, so that a refused
    // value does not redraw the chart.
    _checkMani->addEventListener(rt::Event::CHANGE, *this, [this](rt::Event&) { onMani(); });
    _ui->setVisible(false);
}

// The list index is passed even when the units box is unticked; stemOptions gets both and settles
// the units.
StemOptions Menu4::options() const {
    return stemOptions(_checkUnits->selected(), _dl->selectIndex(), _checkStat->selected(),
                       _checkMani->selected(), _group->getData());
}

// Also called by the operation group once a value is accepted. With no current host nothing is
// redrawn.
void Menu4::optionsChanged() {
    if (StatisticsHost* host = currentHost()) host->menu4Changed(options());
}

void Menu4::onMani() {
    // Unticking gives true without a check, so the chart returns to the unchanged data. Ticking
    // redraws after the chosen value passes.
    if (_group->manipulationBox(_checkMani->selected())) optionsChanged();
}

} // namespace dispersion
