// The push button: look from its labelled frames, caption, click, enabled flag.
#include "runtime/assets/NameSpace.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/widgets/PushButton.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Loads a button from a folder of sample art and drives it with dispatched mouse events, reading
// back its frame label, caption and click count. Text fields come from a factory on the name
// space, replaced here by a sprite that merely stores a string. The class and the factory are both
// registered before the folder is loaded and the button created.
struct FakeField : Sprite {
    std::string text;
};

class WidgetPushButton : public ::testing::Test {
protected:
    void SetUp() override {
        ns.registerClass<PushButton>("PushButton");
        ns.factories().textField = [](const TextFieldDef& spec) {
            auto f = std::make_shared<FakeField>();
            f->text = spec.text;
            return f;
        };
        std::string folder = std::string(KESTROVA_SOURCE_DIR) + "/tests/runtime/assets/fixtures/sample";
        // A fatal failure in SetUp() skips the test body, so the tests can use the button without
        // checking it for null.
        ASSERT_TRUE(ns.loadFolder(folder).ok());
        button = ns.create<PushButton>("btnbarback");
        ASSERT_TRUE(button);
        button->addEventListener(MouseEvent::CLICK, [this](Event&) { ++clicks; });
    }
    NameSpace ns;
    std::shared_ptr<PushButton> button;
    int clicks{0};
};

TEST_F(WidgetPushButton, ArtFromTheLibraryFollowsThePointer) {
    EXPECT_EQ(button->currentLabel(), "up");
    EXPECT_FALSE(button->isPlaying());
    EXPECT_FALSE(button->mouseChildren());
    EXPECT_EQ(button->getChild<FakeField>("label")->text, "Back");
    button->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OVER));
    EXPECT_EQ(button->currentLabel(), "over");
    button->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(button->currentLabel(), "down");
    button->dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP));
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    // After the release the pointer is still on the button, so the look returns to "over" and not
    // to "up".
    EXPECT_EQ(button->currentLabel(), "over");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetPushButton, DisabledButtonSendsNoClicksAndIgnoresThePointer) {
    button->setEnabled(false);
    EXPECT_FALSE(button->mouseEnabled());
    EXPECT_EQ(button->currentLabel(), "up"); // no "disabled" frame in this art
    button->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OVER));
    // Dispatched straight to the button, with no hit test in between, so the button itself has to
    // keep the click from its listeners.
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_EQ(button->currentLabel(), "up");
    EXPECT_EQ(clicks, 0);
    button->setEnabled(true);
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetPushButton, CaptionGoesThroughTheTextWriterAndSurvivesStateChanges) {
    // The writer tells the button how to put a caption into a field. The cast skips fields of any
    // other type.
    button->setTextWriter([](DisplayObject& field, const std::string& text) {
        if (auto* f = dynamic_cast<FakeField*>(&field)) f->text = text;
    });
    button->setLabel("History");
    EXPECT_EQ(button->label(), "History");
    EXPECT_EQ(button->getChild<FakeField>("label")->text, "History");
    button->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OVER)); // the over frame has its own field
    // The caption has to be written again after the frame change, or the new field would show its
    // own text.
    EXPECT_EQ(button->getChild<FakeField>("label")->text, "History");
}

} // namespace
} // namespace rt
