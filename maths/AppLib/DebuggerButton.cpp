/*
 * Builds a button in a fixed order: the glyph is measured, both drawings are made at the size
 * found, and after that only their visibility changes. create is the way in, because a button that
 * is merely constructed has no drawings for show to switch. The pointer listeners and setButton
 * both go through show, so the lit flag and the visible drawing stay in step.
 */
#include "maths/AppLib/DebuggerButton.h"

#include "runtime/text/TextField.h"

namespace AppLib::debugger {

namespace {
constexpr uint32_t NORMAL_COLOUR = 0xAAAAAA;
constexpr uint32_t LIT_COLOUR = 0xFFFFFF;
} // namespace

std::shared_ptr<DebuggerButton> DebuggerButton::create(std::string glyph) {
    auto button = std::make_shared<DebuggerButton>(std::move(glyph));
    button->build();
    return button;
}

std::shared_ptr<rt::Sprite> DebuggerButton::drawing(uint32_t colour) const {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->graphics().lineStyle(2, colour);
    sprite->graphics().beginFill(colour, 0.5);
    sprite->graphics().drawRect(0, 0, m_width, m_height);
    sprite->graphics().endFill();
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.size = GLYPH_SIZE;
    format.color = 0xFFFFFF;
    format.align = rt::TextFormatAlign::Center;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setText(m_glyph);
    field->setBox({0, 0, m_width, m_height});
    sprite->addChild(field);
    return sprite;
}

void DebuggerButton::build() {
    rt::TextField measure;
    rt::TextFormat format;
    format.size = GLYPH_SIZE;
    measure.setDefaultTextFormat(format);
    measure.setText(m_glyph);
    // A glyph measuring 12 across gives a button 27 wide, and glyphWidth takes the same 15 off
    // again. Both drawings read these sizes, so they must be set first.
    m_width = measure.textWidth() + EXTRA_WIDTH;
    m_height = measure.textHeight() + EXTRA_HEIGHT;

    m_normal = drawing(NORMAL_COLOUR);
    m_litDrawing = drawing(LIT_COLOUR);
    addChild(m_normal);
    addChild(m_litDrawing);
    show(false);
    // With its children out of mouse handling, the button itself is the pointer's target, not the
    // text field inside a drawing.
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(rt::MouseEvent::ROLL_OVER, *this, [this](rt::Event&) { show(true); });
    addEventListener(rt::MouseEvent::ROLL_OUT, *this, [this](rt::Event&) {
        // setButton changes the fixed flag later, so it is read at each roll-out.
        if (!m_fixed) show(false);
    });
}

void DebuggerButton::show(bool lit) {
    m_lit = lit;
    m_normal->setVisible(!lit);
    m_litDrawing->setVisible(lit);
}

void DebuggerButton::setButton(bool lit, bool fixed) {
    show(lit);
    m_fixed = fixed;
}

} // namespace AppLib::debugger
