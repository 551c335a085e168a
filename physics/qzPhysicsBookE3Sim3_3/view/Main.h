// The building envelope's document: two tabs (walls, windows), three drop-down lists, the window
// device toggle, the house and the heat bar, with reset and close.
#pragma once

#include "physics/qzPhysicsBookE3Sim3_3/model/Edition.h"
#include "physics/qzPhysicsUI/ComboBox.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "physics/qzPhysicsUI/SelectButton.h"
#include "runtime/display/MouseEvent.h"

#include <memory>

namespace qzPhysicsBookE3Sim3_3 {

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    // The edition is fixed for the object's life; build uses it to pick the row symbol and the
    // list entries.
    explicit Main(Edition edition) : m_edition(edition) {}

    using QZPhysicsBaseWindow::init;
    // Declaring init here would hide the base class's functions of that name, hence the using
    // declaration.
    void init() override;
    void reset() override;

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    void build();
    void chooseTag(unsigned tagType);
    // Call after a change of currentHouse, the glass choice or the device toggle.
    void refreshHouse();
    // Call after a change of selectTagType or of the wall picture's frame.
    void refreshWallLines();
    // Call after a change of a list or the device toggle; the tab has no influence.
    void computeScore();
    void onClick(rt::MouseEvent& e);
    void onComboChange(rt::Event& e);

    const Edition m_edition;

    std::shared_ptr<qzPhysicsUI::SelectButton> wallButton;
    std::shared_ptr<qzPhysicsUI::SelectButton> winButton;
    std::shared_ptr<qzPhysicsUI::ComboBox> wallMaterailComboBox;
    std::shared_ptr<qzPhysicsUI::ComboBox> winStruComboBox;
    std::shared_ptr<qzPhysicsUI::ComboBox> winTypeComboBox;
    std::shared_ptr<qzPhysicsUI::SelectButton> winDeviceButton;
    std::shared_ptr<rt::DisplayObject> scoreBar;
    // Shares the object of house1 or house2; only chooseTag assigns it.
    std::shared_ptr<rt::MovieClip> currentHouse;
    // The 0 lasts only until the first reset, which chooses the wall tab.
    unsigned selectTagType{0};
    // Set by the first reset and not cleared again, so later resets reuse the parts and lists.
    bool isInit{false};

    // Parts of the design.
    std::shared_ptr<rt::DisplayObjectContainer> selectButtonDisplay;
    std::shared_ptr<rt::DisplayObject> wallContent;
    std::shared_ptr<rt::DisplayObject> winContent;
    std::shared_ptr<rt::MovieClip> wallMaterialMC;
    std::shared_ptr<rt::MovieClip> winStruMC;
    std::shared_ptr<rt::MovieClip> winTypeMC;
    std::shared_ptr<rt::MovieClip> winLineMC;
    std::shared_ptr<rt::MovieClip> house1;
    std::shared_ptr<rt::MovieClip> house2;
    std::shared_ptr<rt::MovieClip> screenSwitch;
};

} // namespace qzPhysicsBookE3Sim3_3
