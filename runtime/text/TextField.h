// A box of text: plain or HTML-formatted, dynamic or editable, with formats per character range,
// auto-sizing, wrapping, selection, vertical scrolling and keyboard editing for input fields.
// Indices count Unicode code points; line breaks are '\n' ("\r" and "\r\n" are read as '\n').
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/CharacterRestriction.h"
#include "runtime/text/FormattedText.h"
#include "runtime/text/TextFormat.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class KeyboardEvent;
class FocusEvent;
class MouseEvent;
class TextLayout;

enum class TextFieldAutoSize { None, Left, Center, Right };
enum class TextFieldType { Dynamic, Input };

class TextField : public InteractiveObject {
public:
    // Space between the box edge and the text on every side.
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    // Plain text. Setting it gives the whole text the default format and collapses the selection
    // at the end; it never sends "change" and is not limited by restrict or maxChars.
    std::string text() const;
    void setText(std::string_view text);
    // The HTML subset: b, i, u, br, p align, font face/size/color, span style/class, entities.
    // Unknown tags are ignored (their text is kept); malformed markup is read best-effort.
    std::string htmlText() const;
    void setHtmlText(std::string_view html);
    int length() const { return static_cast<int>(m_content.length()); }

    // The format of text set from now on (set text or HTML, typed text into an empty field).
    const TextFormat& defaultTextFormat() const { return m_defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    // Applies the set properties of `format` to [begin, end): both -1 means the whole text, end -1
    // means the one character at begin. Paragraph properties apply to whole paragraphs touched.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    // The properties common to [begin, end) (same index rules); the others are unset.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;

    // The box in the field's own coordinates (auto-sizing applied).
    Rectangle box() const;
    void setBox(const Rectangle& box);
    // Unlike other display objects, a field sets its box size here, not its scale.
    void setWidth(double w) override;
    void setHeight(double h) override;
    using DisplayObject::height;
    using DisplayObject::width;

    TextFieldAutoSize autoSize() const { return m_autoSize; }
    void setAutoSize(TextFieldAutoSize mode);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    // Whether Enter inserts a line break when typing; set text keeps its breaks either way.
    bool multiline() const { return m_multiline; }
    void setMultiline(bool on) { m_multiline = on; }
    TextFieldType type() const { return m_type; }
    void setType(TextFieldType type);
    bool selectable() const { return m_selectable; }
    void setSelectable(bool on) { m_selectable = on; }
    bool embedFonts() const { return m_embedFonts; }
    void setEmbedFonts(bool on) { m_embedFonts = on; }

    // Characters a user may type or paste: null allows all, "" allows none; see CharacterRestriction.
    const std::optional<std::string>& restrict() const { return m_restrictSource; }
    void setRestrict(std::optional<std::string> pattern);
    // Most characters a user may bring the text to; 0 is no limit.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int n) { m_maxChars = n < 0 ? 0 : n; }

    int selectionBeginIndex() const { return std::min(m_anchor, m_caret); }
    int selectionEndIndex() const { return std::max(m_anchor, m_caret); }
    int caretIndex() const { return m_caret; }
    // Selects [begin, end) clamped to the text; the caret goes to end.
    void setSelection(int begin, int end);

    // 1-based line at the top of the box; maxScrollV is the highest value that still fills the box.
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;
    // 1-based last line wholly shown (at least scrollV).
    int bottomScrollV() const;

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The text of a 0-based line, its break included; empty (and a debug line) out of range.
    std::string getLineText(int line) const;

    bool border() const { return m_border; }
    void setBorder(bool on);
    uint32_t borderColor() const { return m_borderColor; }
    void setBorderColor(uint32_t rgb);
    bool background() const { return m_background; }
    void setBackground(bool on);
    uint32_t backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(uint32_t rgb);

    // User input, as the keyboard and paste paths deliver it: replaces the selection with the
    // characters restrict allows, up to maxChars, and sends "change" when the text changed.
    // Does nothing on dynamic fields. Returns whether the text changed.
    bool typeText(std::string_view utf8);
    // One key press (keyDown does this): editing and caret keys, printable char codes typed.
    // Returns whether the key was used.
    bool handleKey(unsigned keyCode, unsigned charCode);

    // Whether the stage focus is on this field (focusIn/focusOut keep it).
    bool focused() const { return m_focused; }

    // The laid-out text, rebuilt only when text, formats, size or fonts changed.
    const TextLayout& layout() const;
    const FormattedText& content() const { return m_content; }

    Rectangle localBounds(bool withStrokes) const override;
    bool hitContent(Point local) const override;
    // Input fields take the keyboard focus when pressed.
    bool focusable() const override {
        return m_type == TextFieldType::Input || InteractiveObject::focusable();
    }
    std::string className() const override { return "TextField"; }

private:
    void onKeyDown(KeyboardEvent& e);
    void onFocusIn(FocusEvent& e);
    void onFocusOut(FocusEvent& e);
    void onMouseDown(MouseEvent& e);
    void onMouseMove(MouseEvent& e);
    void onMouseUp(MouseEvent& e);
    int indexAtStage(double stageX, double stageY) const;
    void contentChanged();
    void settleAutoSize() const;
    bool insertByUser(std::u32string text);
    void eraseByUser(int begin, int end);
    void moveCaret(int index);
    void scrollToCaret();
    // Reads an index pair with the -1 conventions into a valid range of the text.
    void resolveRange(int begin, int end, size_t& from, size_t& to, const char* what) const;

    FormattedText m_content;
    TextFormat m_defaultFormat{TextFormat::defaults()};
    mutable Rectangle m_box{0, 0, 100, 100};
    TextFieldAutoSize m_autoSize{TextFieldAutoSize::None};
    TextFieldType m_type{TextFieldType::Dynamic};
    bool m_wordWrap{false};
    bool m_multiline{false};
    bool m_selectable{true};
    bool m_embedFonts{false};
    bool m_border{false};
    bool m_background{false};
    bool m_focused{false};
    uint32_t m_borderColor{0x000000};
    uint32_t m_backgroundColor{0xFFFFFF};
    std::optional<std::string> m_restrictSource;
    CharacterRestriction m_restrict;
    int m_maxChars{0};
    int m_anchor{0};
    int m_caret{0};
    int m_scrollV{1};
    bool m_mouseSelecting{false};
    mutable std::unique_ptr<TextLayout> m_layout;
    mutable bool m_layoutValid{false};
    mutable uint64_t m_layoutFontGeneration{0};
    mutable uint64_t m_layoutSerial{0};  // counts layouts built
    mutable uint64_t m_settledSerial{0}; // the layout auto-sizing last followed
};

} // namespace rt
