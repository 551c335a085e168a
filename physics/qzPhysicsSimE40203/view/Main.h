// The ultrasound module's document: two lists of media that exclude each other's choice, each
// medium's impedance with its unit, the scene of the boundary, and start, clear and close.
#pragma once

#include "physics/qzPhysicsSimE40203/model/Edition.h"
#include "physics/qzPhysicsSimE40203/model/Media.h"
#include "physics/qzPhysicsUI/ComboBox.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "runtime/display/MouseEvent.h"

#include <map>
#include <memory>
#include <string>

namespace rt {
class TextField;
}

namespace qzPhysicsSimE40203 {

class ContentRander;

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    explicit Main(Edition edition) : m_edition(edition) {}

    using QZPhysicsBaseWindow::init;
    void init() override;

    const std::shared_ptr<qzPhysicsUI::ComboBox>& medium1List() const { return medium1_cmb; }
    const std::shared_ptr<qzPhysicsUI::ComboBox>& medium2List() const { return medium2_cmb; }
    const std::shared_ptr<ContentRander>& content() const { return contentRander_mc; }
    // The row of the table chosen in a list; none when it holds no choice.
    const Medium* chosen(const qzPhysicsUI::ComboBox& list) const;

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    void init1();
    void buildLabelIndex();
    void fillLists();
    void selectFirst();
    void showChoice();
    void freshMediumText();
    // Refills the list with every row but the excluded one, in table order, and selects keep.
    void refill(qzPhysicsUI::ComboBox& list, const Medium* excluded, const Medium* keep);
    std::shared_ptr<qzPhysicsUI::ComboItem> itemOf(const Medium& medium) const;
    void meiumChangeHandler(rt::Event& e);
    void onClickHandler(rt::MouseEvent& e);

    const Edition m_edition;
    std::shared_ptr<qzPhysicsUI::ComboBox> medium1_cmb;
    std::shared_ptr<qzPhysicsUI::ComboBox> medium2_cmb;
    std::map<std::string, unsigned> labelIndex_obj;
    std::shared_ptr<ContentRander> contentRander_mc;
    std::shared_ptr<rt::TextField> medium1Data_txt;
    std::shared_ptr<rt::TextField> medium2Data_txt;
    std::shared_ptr<rt::DisplayObject> medium1DataAft_txt;
    std::shared_ptr<rt::DisplayObject> medium2DataAft_txt;
};

} // namespace qzPhysicsSimE40203
