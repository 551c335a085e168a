// A push button: a caption, a click, and an enabled flag. Its look comes from its own frames
// labelled "up", "over", "down" and "disabled" (those it has), which it shows by itself as the
// pointer moves, presses and releases; it is one pointer target.
#pragma once

#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

#include <functional>
#include <string>

namespace rt {

class PushButton : public MovieClip {
public:
    // Writes a caption into the button's text part named "label"; the text system provides it.
    using TextWriter = std::function<void(DisplayObject& field, const std::string& text)>;

    PushButton();

    const std::string& label() const { return m_label; }
    void setLabel(std::string label);
    void setTextWriter(TextWriter writer);

    bool enabled() const { return m_enabled; }
    // A disabled button takes no pointer input, sends no clicks and shows its "disabled" frame.
    void setEnabled(bool on);

    void onConstructed() override;
    std::string className() const override { return "PushButton"; }

private:
    void show(const char* state);
    void writeLabel();
    void onOver(MouseEvent& e);
    void onOut(MouseEvent& e);
    void onDown(MouseEvent& e);
    void onUp(MouseEvent& e);
    void onClick(MouseEvent& e);

    std::string m_label;
    TextWriter m_writer;
    bool m_enabled{true};
    bool m_pressed{false};
};

} // namespace rt
