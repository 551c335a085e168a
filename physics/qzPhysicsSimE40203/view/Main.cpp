// The ultrasound module's document; see Main.h.
#include "Main.h"

#include "ContentRander.h"
#include "physics/qzPhysicsUI/DataProvider.h"
#include "runtime/assets/Part.h"
#include "runtime/core/DecimalText.h"
#include "runtime/text/TextField.h"

namespace qzPhysicsSimE40203 {

namespace {

// Keeps two lists of media, their impedance fields and the scene in step. construct gathers the
// parts and ends in init1, which fills the lists, selects their first rows and shows that pair;
// init brings the same objects back to that state. A change in either list refills both, so that
// neither offers the other's choice, and then showChoice writes the numbers and hands the pair to
// the scene. Choices travel as labels, which labelIndex_obj turns back into rows of MEDIUMS, so
// the index is built before the lists are filled.
constexpr rt::Point LIST1_AT{37.65, 221.9};
constexpr rt::Point LIST2_AT{37.65, 400};
constexpr unsigned LIST_ROWS = 10;

// The unit after its number, at the field's right edge.
void follow(rt::DisplayObject* unit, const rt::TextField* number) {
    // Uses the number field's current width, which depends on its text under auto-size, so it has
    // to run after each new text.
    if (unit && number) unit->setX(number->x() + number->width());
}

} // namespace

void Main::construct() {
    auto makeList = [this](const char* display, rt::Point at) {
        auto list =
            qzPhysicsUI::ComboBox::create(rt::part<rt::MovieClip>(*this, display), rowSymbolName(m_edition));
        list->setX(at.x);
        list->setY(at.y);
        list->setDisplayItemNum(LIST_ROWS);
        return list;
    };
    medium1_cmb = makeList("medium1_cmb_ui", LIST1_AT);
    medium2_cmb = makeList("medium2_cmb_ui", LIST2_AT);
    // List 1 and its open rows lie over list 2.
    for (const auto& list : {medium2_cmb, medium1_cmb})
        if (list->parent() == this) setChildIndex(list, numChildren() - 1);

    contentRander_mc = rt::part<ContentRander>(*this, "contentRander_mc");
    medium1Data_txt = rt::part<rt::TextField>(*this, "medium1Data_txt");
    medium2Data_txt = rt::part<rt::TextField>(*this, "medium2Data_txt");
    medium1DataAft_txt = rt::part(*this, "medium1DataAft_txt");
    medium2DataAft_txt = rt::part(*this, "medium2DataAft_txt");
    // One listener on the document serves the buttons: their clicks bubble up to it, and the
    // handler tells them apart by the target's name.
    addEventListener(rt::MouseEvent::CLICK, this, &Main::onClickHandler);
    init1();
}

void Main::init1() {
    buildLabelIndex();
    fillLists();
    for (const auto& field : {medium1Data_txt, medium2Data_txt})
        if (field) field->setAutoSize(rt::TextFieldAutoSize::Left);
    // Selected before the listeners are attached, so the first pair is shown by the showChoice
    // below and not through the change handler.
    selectFirst();
    medium1_cmb->addEventListener(rt::Event::CHANGE, this, &Main::meiumChangeHandler);
    medium2_cmb->addEventListener(rt::Event::CHANGE, this, &Main::meiumChangeHandler);
    showChoice();
}

void Main::init() {
    if (contentRander_mc) contentRander_mc->clearShow();
    // fillLists only adds rows, so the old ones have to go first. The listeners from init1 stay
    // attached and are not added again.
    medium1_cmb->setDataProvider(nullptr);
    medium2_cmb->setDataProvider(nullptr);
    buildLabelIndex();
    fillLists();
    selectFirst();
    showChoice();
}

// A repeated label would keep its first row; within each edition the eight labels differ, so every
// medium has its own entry.
void Main::buildLabelIndex() {
    labelIndex_obj.clear();
    for (unsigned row = 0; row < MEDIUMS.size(); ++row)
        labelIndex_obj.emplace(std::string(labelOf(MEDIUMS[row], m_edition)), row);
}

// The result of the search is used unchecked, so the index must already be built and the medium
// must be one of MEDIUMS.
std::shared_ptr<qzPhysicsUI::ComboItem> Main::itemOf(const Medium& medium) const {
    const std::string label(labelOf(medium, m_edition));
    const auto row = labelIndex_obj.find(label);
    return std::make_shared<qzPhysicsUI::ComboItem>(label, static_cast<int>(row->second));
}

// Each list leaves out the row the other starts with: list 1 holds rows 0 and 2 to 7, list 2 rows
// 1 to 7. With index 0 selected in both, the first pair is air and body fat.
void Main::fillLists() {
    medium1_cmb->addItem(itemOf(MEDIUMS[0]));
    medium2_cmb->addItem(itemOf(MEDIUMS[1]));
    for (unsigned row = 2; row < MEDIUMS.size(); ++row) {
        medium1_cmb->addItem(itemOf(MEDIUMS[row]));
        medium2_cmb->addItem(itemOf(MEDIUMS[row]));
    }
}

void Main::selectFirst() {
    medium1_cmb->setSelectedIndex(0);
    medium2_cmb->setSelectedIndex(0);
}

// Goes by label because a list index is not a table row: water starts at index 1 in list 1 but is
// row 2 of MEDIUMS.
const Medium* Main::chosen(const qzPhysicsUI::ComboBox& list) const {
    const auto item = list.selectedItem();
    if (!item) return nullptr;
    const auto row = labelIndex_obj.find(item->label);
    return row == labelIndex_obj.end() ? nullptr : &MEDIUMS[row->second];
}

void Main::showChoice() {
    freshMediumText();
    const Medium* m1 = chosen(*medium1_cmb);
    const Medium* m2 = chosen(*medium2_cmb);
    if (contentRander_mc && m1 && m2) contentRander_mc->setMedium(*m1, *m2);
}

void Main::freshMediumText() {
    const struct {
        const Medium* medium;
        const std::shared_ptr<rt::TextField>& number;
        const std::shared_ptr<rt::DisplayObject>& unit;
    } fields[] = {{chosen(*medium1_cmb), medium1Data_txt, medium1DataAft_txt},
                  {chosen(*medium2_cmb), medium2Data_txt, medium2DataAft_txt}};
    for (const auto& f : fields) {
        // A list without a choice leaves its field and unit as they were.
        if (!f.medium || !f.number) continue;
        f.number->setText(rt::shortestDecimal(f.medium->impedance));
        follow(f.unit.get(), f.number.get());
    }
}

// Rows are excluded by address, so the pointer has to come from MEDIUMS; null excludes nothing. A
// null keep leaves the selection to the list.
void Main::refill(qzPhysicsUI::ComboBox& list, const Medium* excluded, const Medium* keep) {
    auto rows = std::make_shared<qzPhysicsUI::DataProvider>();
    for (const auto& medium : MEDIUMS)
        if (&medium != excluded) rows->addItem(itemOf(medium));
    if (const auto& old = list.dataProvider()) old->removeAll();
    list.setDataProvider(rows);
    if (!keep) return;
    // The kept medium is searched for in the new rows, since leaving one out shifts the others:
    // muscle, row 6, stands at index 5 when water is excluded.
    const std::string label(labelOf(*keep, m_edition));
    for (unsigned i = 0; i < rows->length(); ++i)
        if (rows->getItemAt(i)->label == label) list.setSelectedIndex(static_cast<int>(i));
}

void Main::meiumChangeHandler(rt::Event& e) {
    const bool first = e.currentTarget() == medium1_cmb.get();
    qzPhysicsUI::ComboBox& a = first ? *medium1_cmb : *medium2_cmb;
    qzPhysicsUI::ComboBox& b = first ? *medium2_cmb : *medium1_cmb;
    // Both choices are read before either refill, because a refill replaces the rows that a choice
    // is read from. With air and body fat chosen and list 1 turned to water, list 2 loses water
    // and regains air, and body fat moves from index 0 to 1.
    const Medium* chosenA = chosen(a);
    const Medium* chosenB = chosen(b);
    refill(a, chosenB, chosenA);
    refill(b, chosenA, chosenB);
    showChoice();
}

void Main::onClickHandler(rt::MouseEvent& e) {
    const auto* clicked = dynamic_cast<const rt::DisplayObject*>(e.target());
    if (!clicked) return;
    const std::string& name = clicked->name();
    // The base window gets the name first, and a click it handles goes no further.
    if (handleWindowButton(name, nullptr)) return;
    if (!contentRander_mc) return;
    if (name == "start_btn") {
        contentRander_mc->startShow();
    } else if (name == "clear_btn") {
        contentRander_mc->clearShow();
    }
}

} // namespace qzPhysicsSimE40203
