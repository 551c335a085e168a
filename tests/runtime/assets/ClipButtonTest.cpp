// Buttons from the library: one pointer target that switches its state objects by itself.
#include "runtime/assets/NameSpace.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "tests/runtime/assets/TestSupport.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Drives buttons with hand-made mouse events and checks which state object they show and where
// they can be hit. The first test takes a button from the sample library and tells its states
// apart by fill colour, read from the first shape inside the shown state; 0xDEAD means that no
// shape or fill was found. The second builds a button in code from an up state alone, with null
// for the rest.
uint32_t fillOf(const std::shared_ptr<DisplayObject>& state) {
    auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(state);
    auto shape = holder ? std::dynamic_pointer_cast<Shape>(holder->getChildAt(0)) : nullptr;
    if (!shape) return 0xDEAD;
    for (const auto& c : shape->graphics().commands())
        if (auto* f = std::get_if<gfx::BeginFill>(&c)) return f->style.color;
    return 0xDEAD;
}

TEST(ClipButton, SwitchesStatesWithThePointerAndIsOneTarget) {
    NameSpace ns;
    ASSERT_TRUE(ns.loadFolder(test::sampleFolder()).ok());
    auto button = ns.create<SimpleButton>("PlayButton");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->mouseChildren());
    EXPECT_EQ(fillOf(button->shownState()), 0x00AA00u);

    struct Step {
        const char* type;
        bool buttonDown;
        SimpleButton::State state;
        uint32_t fill;
    };
    // The rows form one sequence, each starting from the state the row before left. The event type
    // alone does not decide the result: MOUSE_OVER gives Over with the button released but Down
    // with it held.
    const Step steps[] = {
        {MouseEvent::MOUSE_OVER, false, SimpleButton::State::Over, 0x00DD00},
        {MouseEvent::MOUSE_DOWN, true, SimpleButton::State::Down, 0x006600},
        {MouseEvent::MOUSE_OUT, true, SimpleButton::State::Up, 0x00AA00},
        {MouseEvent::MOUSE_OVER, true, SimpleButton::State::Down, 0x006600}, // back in while pressed
        {MouseEvent::MOUSE_UP, false, SimpleButton::State::Over, 0x00DD00},
        {MouseEvent::MOUSE_OUT, false, SimpleButton::State::Up, 0x00AA00},
    };
    for (const Step& s : steps) {
        MouseEvent e(s.type);
        e.setButtonDown(s.buttonDown);
        button->dispatchEvent(e);
        EXPECT_EQ(button->state(), s.state) << s.type;
        EXPECT_EQ(fillOf(button->shownState()), s.fill) << s.type;
        // Switching replaces the shown state, so the button holds exactly one child after every
        // event.
        EXPECT_EQ(button->numChildren(), 1);
    }
    // The hit area's right edge lies between x = 39 and x = 41.
    EXPECT_TRUE(button->hitContent({39, 39}));
    EXPECT_FALSE(button->hitContent({41, 5}));
}

TEST(ClipButton, MissingStatesFallBack) {
    auto up = std::make_shared<Shape>();
    up->graphics().beginFill(0);
    up->graphics().drawRect(0, 0, 10, 10);
    auto button = SimpleButton::make(up, nullptr, nullptr, nullptr);
    // The press would show the down state, but that is null, so the up object itself stays on
    // show.
    button->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(button->shownState(), up);
    EXPECT_TRUE(button->hitContent({5, 5})); // the up state is the hit area
    EXPECT_FALSE(button->hitContent({15, 5}));
}

} // namespace
} // namespace rt
