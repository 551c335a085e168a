// A header button of the debug overlay: its glyph drawn twice, normal (grey) and lit (white), one
// of them showing. The pointer over it lights it; leaving it turns it normal unless it is fixed.
#pragma once

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

#include <memory>
#include <string>

namespace AppLib::debugger {

class DebuggerButton : public rt::Sprite {
public:
    static constexpr double GLYPH_SIZE = 13;
    static constexpr double EXTRA_WIDTH = 15;
    static constexpr double EXTRA_HEIGHT = 4;

    static std::shared_ptr<DebuggerButton> create(std::string glyph);
    explicit DebuggerButton(std::string glyph) : m_glyph(std::move(glyph)) {}

    const std::string& glyph() const { return m_glyph; }
    bool lit() const { return m_lit; }
    bool fixed() const { return m_fixed; }
    // Shows the lit or the normal drawing and sets the fixed flag.
    void setButton(bool lit, bool fixed);
    double buttonWidth() const { return m_width; }
    double buttonHeight() const { return m_height; }
    // The glyph's width without the button's extra.
    double glyphWidth() const { return m_width - EXTRA_WIDTH; }

    std::string className() const override { return "DebuggerButton"; }

private:
    void build();
    std::shared_ptr<rt::Sprite> drawing(uint32_t colour) const;
    void show(bool lit);

    std::string m_glyph;
    std::shared_ptr<rt::Sprite> m_normal;
    std::shared_ptr<rt::Sprite> m_litDrawing;
    bool m_lit{false};
    bool m_fixed{false};
    double m_width{0};
    double m_height{0};
};

} // namespace AppLib::debugger
