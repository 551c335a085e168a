// The art kit's sliders, check box and tab (tests/physics/fixtures/kit, written by its generator)
// driven by the frame's classes: the parts they look up are there and the geometry they read holds.
#include "support/PhysicsTestSupport.h"

#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/SCheckBox.h"
#include "physics/qzPhysicsUI/SelectButton.h"
#include "physics/qzPhysicsUI/VScrollBar.h"

using qzPhysicsUI::HScrollBar;
using qzPhysicsUI::VScrollBar;

namespace {

class PhysicsKitControls : public physicstest::ControlsScene {
protected:
    // Loading is checked with EXPECT because a constructor can't use the ASSERT macros, which
    // return from the function. A failed load shows up again in the tests, where the controls come
    // back empty.
    PhysicsKitControls() {
        ns.registerClass("KitHScrollBar",
                         [] { return std::make_shared<HScrollBar>(qzPhysicsUI::HScrollBarSettings{1}); });
        // The capture copies the shared pointer, not the range, so the vertical bars made through
        // this name space work on one range.
        ns.registerClass("KitVScrollBar", [range = vRange] {
            return std::make_shared<VScrollBar>(qzPhysicsUI::VScrollBarSettings{range});
        });
        ns.registerClass<qzPhysicsUI::SCheckBox>("KitCheckBox");
        ns.registerClass<qzPhysicsUI::SelectButton>("KitTab");
        auto result = ns.loadFolder(std::string(KESTROVA_SOURCE_DIR) + "/tests/physics/fixtures/kit");
        EXPECT_TRUE(result.ok()) << result.error();
    }
};

TEST_F(PhysicsKitControls, SlidersFindTheirPartsAndTravelTheWholeTrack) {
    auto h = make<HScrollBar>("KitHScrollBar");
    // The parts are checked with ASSERT because the lines below dereference them.
    ASSERT_TRUE(h && h->node() && h->track());
    h->init(0, 10);
    h->setValue(10);
    EXPECT_DOUBLE_EQ(h->node()->x(), 100) << "a 118.8 track less the 18.8 knob";
    EXPECT_DOUBLE_EQ(h->value(), 10);
    // Without a step given to init() the value is not snapped: 2.5 of 10 puts the knob a quarter
    // of the way along and reads back as it was written.
    h->setValue(2.5);
    EXPECT_DOUBLE_EQ(h->value(), 2.5);

    auto v = make<VScrollBar>("KitVScrollBar");
    ASSERT_TRUE(v && v->node());
    v->init(0, 100);
    EXPECT_DOUBLE_EQ(v->value(), 0) << "the knob starts at the track's foot";
    v->setValue(100);
    // Vertical positions run against the values: the minimum lies at the foot, and at the maximum
    // the knob's y has come down to its own height.
    EXPECT_DOUBLE_EQ(v->node()->y(), VScrollBar::NODE_HEIGHT);
    EXPECT_DOUBLE_EQ(v->value(), 100);
}

TEST_F(PhysicsKitControls, CheckBoxAndTabShowTheFramesTheirClassesChoose) {
    auto box = make<qzPhysicsUI::SCheckBox>("KitCheckBox");
    ASSERT_TRUE(box);
    // The check box is judged by frame number and the tab by frame label, so the kit's art has to
    // keep both the order of the box's frames and the names of the tab's.
    box->setChecked(true);
    EXPECT_EQ(box->currentFrame(), 2);
    box->setChecked(false);
    EXPECT_EQ(box->currentFrame(), 1);

    auto tab = make<qzPhysicsUI::SelectButton>("KitTab");
    ASSERT_TRUE(tab);
    tab->setSelect(true);
    EXPECT_EQ(tab->currentFrameLabel(), "selected");
    tab->setSelect(false);
    EXPECT_EQ(tab->currentFrameLabel(), "unselected");
}

} // namespace
