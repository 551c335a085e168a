// The random-data menu; see Menu1.h.
#include "maths/dispersion/view/Menu1.h"

#include "maths/dispersion/model/MenuOptions.h"
#include "maths/dispersion/view/DataDiagram.h"
#include "maths/dispersion/view/MenuParts.h"
#include "maths/dispersion/view/StatisticsHost.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace dispersion {

Menu1::Menu1(std::shared_ptr<rt::MovieClip> ui) : _ui(std::move(ui)) {
    _dl = std::make_shared<qzMath::control::DownList>(
        menuPart<rt::MovieClip>(*_ui, "dl"), std::vector<std::string>{"lib_dl1", "lib_dl2", "lib_dl3"}, 2);
    // The three fields carry the limits 5 to 100 for the count and 0 to 500 for the lowest and
    // highest value.
    _text1 = std::make_shared<Text1>(menuPart<rt::TextField>(*_ui, "text1"), 3, 5, 100, 20);
    _text21 = std::make_shared<Text1>(menuPart<rt::TextField>(*_ui, "text21"), 3, 0, 500, 1);
    _text22 = std::make_shared<Text1>(menuPart<rt::TextField>(*_ui, "text22"), 3, 0, 500, 100);
    // A completed entry in one of the fields runs the same generate() as the gen button, so both
    // routes share its checks.
    for (const auto& field : {_text1, _text21, _text22})
        field->addEventListener(rt::Event::COMPLETE, *this, [this](rt::Event&) { generate(); });
    menuPart<rt::DisplayObject>(*_ui, "gen")
        ->addEventListener(rt::MouseEvent::CLICK, *this, [this](rt::Event&) { generate(); });
    _ui->setVisible(false);
}

void Menu1::generate() {
    // The fields' present text is read here, not a stored value, so genRequest judges what the
    // user sees. No request means the data view is left as it was.
    const auto request = genRequest(_dl->selectIndex(), _text1->textField()->text(),
                                    _text21->textField()->text(), _text22->textField()->text());
    if (!request) return;
    StatisticsHost* host = currentHost();
    // The host is looked up at the time of the click, not kept, because the menu holds no link to
    // a scene.
    if (!host || !host->dataDiagram()) return;
    host->dataDiagram()->gen(request->sets, request->count, request->low, request->high);
}

} // namespace dispersion
