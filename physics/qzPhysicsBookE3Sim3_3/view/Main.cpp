// The building envelope's document; see Main.h.
#include "Main.h"

#include "physics/qzPhysicsBookE3Sim3_3/model/EntryTexts.h"
#include "physics/qzPhysicsBookE3Sim3_3/model/Envelope.h"
#include "physics/qzPhysicsUI/DataProvider.h"
#include "runtime/assets/Part.h"

#include <any>
#include <optional>
#include <string>

namespace qzPhysicsBookE3Sim3_3 {

namespace {

// The chosen entry's data, or none while the list has no choice.
std::optional<int> chosenData(const std::shared_ptr<qzPhysicsUI::ComboBox>& list) {
    // The pointer form of any_cast gives null instead of throwing when the value is empty or of
    // another type, so both cases end as no choice, as does a missing list.
    if (!list) return std::nullopt;
    if (const int* data = std::any_cast<int>(&list->value())) return *data;
    return std::nullopt;
}

// A missing list gives -1, the same as a list without a choice, so computeScore needs no separate
// case for it.
int positionOf(const std::shared_ptr<qzPhysicsUI::ComboBox>& list) {
    return list ? list->selectedIndex() : -1;
}

void setShown(const std::shared_ptr<rt::DisplayObject>& object, bool shown) {
    if (object) object->setVisible(shown);
}

} // namespace

// The first reset also builds the document, so starting up and starting over share one path.
void Main::init() { reset(); }

// Builds on the first call only, then restores the starting choices. The toggle is cleared before
// the lists are set, so the change handlers they trigger already read the device as off.
void Main::reset() {
    if (!isInit) {
        build();
        isInit = true;
    }
    // Must precede the list selections: it sets currentHouse, which the glass list's change event
    // then moves to its frame.
    chooseTag(WALL_TAG_TYPE);
    if (winDeviceButton) winDeviceButton->setSelect(false);
    // Each selection sends the change event, which brings the pictures and the bar up to date.
    if (wallMaterailComboBox) wallMaterailComboBox->setSelectedIndex(2);
    if (winStruComboBox) winStruComboBox->setSelectedIndex(0);
    // The last of the three. On the first reset the earlier change events still find a list at -1;
    // only now does the bar get the full set of positions 2, 0 and 1.
    if (winTypeComboBox) winTypeComboBox->setSelectedIndex(1);
}

// One listener on the document takes the clicks of its buttons; onClick tells them apart by name.
void Main::construct() { addEventListener(rt::MouseEvent::CLICK, this, &Main::onClick); }

// Must run once only, because each run would create new lists with their own change listeners;
// isInit in reset sees to that. The other methods test these pointers before use, so a null part
// loses just its own effect.
void Main::build() {
    selectButtonDisplay = rt::part<rt::DisplayObjectContainer>(*this, "selectButtonDisplay");
    if (selectButtonDisplay) {
        wallButton = rt::part<qzPhysicsUI::SelectButton>(*selectButtonDisplay, "wallButton");
        winButton = rt::part<qzPhysicsUI::SelectButton>(*selectButtonDisplay, "winButton");
    }
    wallContent = rt::part(*this, "wallContent");
    winContent = rt::part(*this, "winContent");
    wallMaterialMC = rt::part<rt::MovieClip>(*this, "wallMaterialMC");
    winStruMC = rt::part<rt::MovieClip>(*this, "winStruMC");
    winTypeMC = rt::part<rt::MovieClip>(*this, "winTypeMC");
    winLineMC = rt::part<rt::MovieClip>(*this, "winLineMC");
    house1 = rt::part<rt::MovieClip>(*this, "house1");
    house2 = rt::part<rt::MovieClip>(*this, "house2");
    screenSwitch = rt::part<rt::MovieClip>(*this, "screenSwitch");

    const std::string rowSymbol = rowSymbolName(m_edition);
    // Makes one list inside a panel, or returns an empty pointer when the panel is null or no
    // container. The change listener is added last: before the return the member pointer is not
    // yet assigned, so onComboChange could not match the list.
    auto makeList = [&](const std::shared_ptr<rt::DisplayObject>& panel, const char* displayName,
                        ListKind kind) {
        auto* container = dynamic_cast<rt::DisplayObjectContainer*>(panel.get());
        if (!container) return std::shared_ptr<qzPhysicsUI::ComboBox>();
        auto list =
            qzPhysicsUI::ComboBox::create(rt::part<rt::MovieClip>(*container, displayName), rowSymbol);
        auto provider = std::make_shared<qzPhysicsUI::DataProvider>();
        // The data put in here comes back through chosenData, which accepts only an int; another
        // type would read as no choice.
        for (const auto& entry : entriesOf(kind, m_edition))
            provider->addItem(std::make_shared<qzPhysicsUI::ComboItem>(std::string(entry.label), entry.data));
        list->setDataProvider(provider);
        list->addEventListener(rt::Event::CHANGE, this, &Main::onComboChange);
        return list;
    };
    // Built in this order so that the glass-type list lies above the glazing-structure list.
    wallMaterailComboBox = makeList(wallContent, "materailDisplay", ListKind::WallMaterial);
    winStruComboBox = makeList(winContent, "structureDisplay", ListKind::GlazingStructure);
    winTypeComboBox = makeList(winContent, "typeDisplay", ListKind::GlassType);

    if (auto* panel = dynamic_cast<rt::DisplayObjectContainer*>(winContent.get()))
        winDeviceButton = rt::part<qzPhysicsUI::SelectButton>(*panel, "deviceButton");
    if (auto score = rt::part<rt::DisplayObjectContainer>(*this, "scoreDisplay"))
        scoreBar = rt::part(*score, "bar");

    // The first reset sends only house1 to a frame, so house2 has to be stopped here rather than
    // by refreshHouse.
    if (house1) house1->stop();
    if (house2) house2->stop();
    // The library format has no frame scripts to hold this clip on its first frame.
    if (screenSwitch) screenSwitch->stop();
}

// Switches the tab and everything that depends on it. Any value other than WALL_TAG_TYPE counts as
// windows here. The lists and the toggle keep their state, and the bar does not depend on the tab,
// so computeScore is not called.
void Main::chooseTag(unsigned tagType) {
    selectTagType = tagType;
    const bool walls = tagType == WALL_TAG_TYPE;
    if (wallButton) wallButton->setSelect(walls);
    if (winButton) winButton->setSelect(!walls);
    const auto& chosen = walls ? wallButton : winButton;
    // The last child index is the topmost, so the chosen tab overlaps the other. The parent test
    // comes first because only a direct child can be reordered; it also means there is at least
    // one child, so the subtraction cannot wrap.
    if (chosen && selectButtonDisplay && chosen->parent() == selectButtonDisplay.get())
        selectButtonDisplay->setChildIndex(chosen, selectButtonDisplay->numChildren() - 1);
    setShown(wallContent, walls);
    setShown(winContent, !walls);
    setShown(house1, walls);
    setShown(house2, !walls);
    // Only the current house follows the glass list and the toggle. The newly shown one may have
    // missed changes, so refreshHouse has to run after this assignment.
    currentHouse = walls ? house1 : house2;
    refreshHouse();
    if (winLineMC) winLineMC->gotoAndStop(winLineFrame(tagType));
    refreshWallLines();
}

// The frame follows from the glass list's data and the toggle; a missing toggle counts as off.
// When houseFrame gives no frame, the house keeps the one it has.
void Main::refreshHouse() {
    const bool device = winDeviceButton && winDeviceButton->isSelected;
    // While the glass list has no choice (during the first reset) the house stays on its frame.
    if (auto frame = houseFrame(chosenData(winTypeComboBox), device); frame && currentHouse)
        currentHouse->gotoAndStop(*frame);
}

// Exactly one of the two lines is shown, chosen by the tab. They are looked up by name on each
// call instead of being stored, since a change of the clip's frame can change its children.
void Main::refreshWallLines() {
    if (!wallMaterialMC) return;
    const bool line1 = showsLine1(selectTagType);
    setShown(wallMaterialMC->getChildByName("line1"), line1);
    setShown(wallMaterialMC->getChildByName("line2"), !line1);
}

// The bar is worked out from the positions in the lists, whereas the pictures use the entries'
// data. Reordering entries therefore changes the bar even if their data stays the same.
void Main::computeScore() {
    // A list without a choice yet (-1, during the first reset) makes the bar 0 wide.
    const unsigned width =
        barWidth(positionOf(wallMaterailComboBox), positionOf(winStruComboBox), positionOf(winTypeComboBox),
                 winDeviceButton && winDeviceButton->isSelected);
    if (scoreBar) scoreBar->setWidth(width);
}

// Serves all three lists and finds the sender by comparing addresses. The chosen entry's data is
// used directly as the frame number of the matching picture.
void Main::onComboChange(rt::Event& e) {
    const rt::EventDispatcher* list = e.target();
    if (list == wallMaterailComboBox.get()) {
        if (auto data = chosenData(wallMaterailComboBox); data && wallMaterialMC)
            wallMaterialMC->gotoAndStop(*data);
        // Repeated after the frame change, because the new frame's lines may not have the
        // visibility that the tab calls for.
        refreshWallLines();
    } else if (list == winStruComboBox.get()) {
        // The glazing structure affects its own picture and the bar but not the house, so there is
        // no refreshHouse here.
        if (auto data = chosenData(winStruComboBox); data && winStruMC) winStruMC->gotoAndStop(*data);
    } else if (list == winTypeComboBox.get()) {
        if (auto data = chosenData(winTypeComboBox); data && winTypeMC) winTypeMC->gotoAndStop(*data);
        refreshHouse();
    } else {
        // A change event from another sender leaves the bar alone.
        return;
    }
    computeScore();
}

void Main::onClick(rt::MouseEvent& e) {
    const auto* clicked = dynamic_cast<const rt::DisplayObject*>(e.target());
    if (!clicked) return;
    const std::string& name = clicked->name();
    // The base window's buttons come first; a true result means the click is used up.
    if (handleWindowButton(name, screenSwitch.get())) return;
    if (name == "wallButton") {
        chooseTag(WALL_TAG_TYPE);
    } else if (name == "winButton") {
        chooseTag(WIN_TAG_TYPE);
    } else if (name == "deviceButton") {
        if (!winDeviceButton) return;
        // No list changes here, so no change event follows: the house and the bar have to be
        // refreshed by hand.
        winDeviceButton->setSelect(!winDeviceButton->isSelected);
        refreshHouse();
        computeScore();
    } else if (name == "resetButton") {
        reset();
    }
}

} // namespace qzPhysicsBookE3Sim3_3
