// Text field state, editing, selection, scrolling and auto-sizing.
#include "runtime/text/TextField.h"

#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/text/HtmlTextParser.h"
#include "runtime/text/HtmlTextWriter.h"
#include "runtime/text/TextEngine.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Drops numeric properties a field cannot use, with a debug line each.
TextFormat sanitised(TextFormat f) {
    // Zero, negative, infinite and NaN sizes are all unset here. An unset property leaves the
    // existing value alone when merged or applied, so one bad number does not cost the caller the
    // other properties.
    if (f.size && !(std::isfinite(*f.size) && *f.size > 0)) {
        debug("TextField: font size must be positive; ignored");
        f.size.reset();
    }
    if (f.leading && !std::isfinite(*f.leading)) {
        debug("TextField: leading must be finite; ignored");
        f.leading.reset();
    }
    if (f.letterSpacing && !std::isfinite(*f.letterSpacing)) {
        debug("TextField: letterSpacing must be finite; ignored");
        f.letterSpacing.reset();
    }
    return f;
}

// Controls, DEL and surrogates are refused. Tab and line break also fail this test, so typeText
// handles them itself, and handleKey passes such codes on to its key switch.
bool isTypable(char32_t c) { return c >= 32 && c != 127 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

} // namespace

TextField::TextField() {
    addEventListener(KeyboardEvent::KEY_DOWN, this, &TextField::onKeyDown);
    addEventListener(FocusEvent::FOCUS_IN, this, &TextField::onFocusIn);
    addEventListener(FocusEvent::FOCUS_OUT, this, &TextField::onFocusOut);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &TextField::onMouseDown);
    addEventListener(MouseEvent::MOUSE_MOVE, this, &TextField::onMouseMove);
    addEventListener(MouseEvent::MOUSE_UP, this, &TextField::onMouseUp);
}

// Defined here because the header only forward-declares TextLayout, and unique_ptr needs the
// complete type to delete it.
TextField::~TextField() = default;

std::string TextField::text() const { return m_content.utf8(); }

void TextField::setText(std::string_view text) {
    m_content.assign(normaliseBreaks(utf8ToUtf32(text)), m_defaultFormat);
    // length() has to be read after the assign, so that both ends land behind the last new
    // character.
    m_anchor = m_caret = length();
    contentChanged();
}

std::string TextField::htmlText() const { return writeHtmlText(m_content, m_defaultFormat); }

void TextField::setHtmlText(std::string_view html) {
    m_content = parseHtmlText(html, m_defaultFormat);
    m_anchor = m_caret = length();
    contentChanged();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    m_defaultFormat.merge(sanitised(format));
    // Existing text keeps its own formats. Only an empty field is laid out with the default
    // format, so only then does the cached layout go stale.
    if (m_content.empty()) contentChanged();
}

// For a text of 5 characters, (-1, -1) gives 0..5, (2, -1) gives 2..3 and (4, 9) is clamped to
// 4..5. Callers must still expect an empty range: (5, -1) becomes 5..6 and is clamped to 5..5.
void TextField::resolveRange(int begin, int end, size_t& from, size_t& to, const char* what) const {
    int len = length();
    if (begin == -1 && end == -1) {
        begin = 0;
        end = len;
    } else if (end == -1) {
        end = begin + 1;
    }
    if (begin < 0 || end > len || begin > end) {
        debug(std::string("TextField ") + what + ": range " + std::to_string(begin) + ".." +
              std::to_string(end) + " outside the text of " + std::to_string(len) + " characters; clamped");
        // begin is clamped first because it is the lower bound for end; a reversed pair such as
        // 4..2 becomes the empty range 4..4.
        begin = std::clamp(begin, 0, len);
        end = std::clamp(end, begin, len);
    }
    from = static_cast<size_t>(begin);
    to = static_cast<size_t>(end);
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    size_t from = 0, to = 0;
    resolveRange(begin, end, from, to, "setTextFormat");
    if (from == to) return;
    m_content.applyFormat(sanitised(format), from, to);
    contentChanged();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    if (m_content.empty()) return m_defaultFormat;
    size_t from = 0, to = 0;
    resolveRange(begin, end, from, to, "getTextFormat");
    // An empty range reports the character at that position, or the last one when it lies at the
    // end of the text. The check for empty content above keeps length() - 1 from wrapping around.
    if (from == to) return m_content.formatAt(std::min(from, m_content.length() - 1));
    return m_content.commonFormat(from, to);
}

// Reading the box may build a layout and move or resize m_box, which is why those members are
// mutable. Code that needs the current box should call this and not read m_box.
Rectangle TextField::box() const {
    settleAutoSize();
    return m_box;
}

void TextField::setBox(const Rectangle& box) {
    if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.width) ||
        !std::isfinite(box.height)) {
        debug("TextField: box must be finite; ignored");
        return;
    }
    // Negative sizes become 0 here, whereas setWidth and setHeight reject them.
    m_box = {box.x, box.y, std::max(0.0, box.width), std::max(0.0, box.height)};
    invalidate();
}

void TextField::setWidth(double w) {
    if (!std::isfinite(w) || w < 0) {
        debug("TextField: width must be a finite size; ignored");
        return;
    }
    // Auto-sizing first catches up with pending text changes; otherwise the next box() would
    // settle them and overwrite the width set here. With word wrap a changed width also changes
    // the wrap width, so the next layout is rebuilt and the height follows it.
    settleAutoSize();
    m_box.width = w;
    invalidate();
}

void TextField::setHeight(double h) {
    if (!std::isfinite(h) || h < 0) {
        debug("TextField: height must be a finite size; ignored");
        return;
    }
    settleAutoSize();
    m_box.height = h;
    invalidate();
}

void TextField::setAutoSize(TextFieldAutoSize mode) {
    m_autoSize = mode;
    // Layout serials start at 1, so 0 matches no built layout and makes the next settleAutoSize
    // run even if the layout itself is still valid.
    m_settledSerial = 0;
    invalidate();
}

void TextField::setWordWrap(bool on) {
    m_wordWrap = on;
    m_settledSerial = 0;
    invalidate();
}

void TextField::setType(TextFieldType type) {
    m_type = type;
    // The painter shows a caret only in input fields, so a change of type can change the picture.
    invalidate();
}

void TextField::setRestrict(std::optional<std::string> pattern) {
    // The restriction is built before the pattern is moved away on the next line. Text already in
    // the field is not filtered again.
    m_restrict = pattern ? CharacterRestriction(*pattern) : CharacterRestriction();
    m_restrictSource = std::move(pattern);
}

void TextField::setSelection(int begin, int end) {
    // begin may be greater than end: the anchor then lies behind the caret, and
    // selectionBeginIndex and selectionEndIndex put the two in order.
    m_anchor = std::clamp(begin, 0, length());
    m_caret = std::clamp(end, 0, length());
    invalidate();
}

// Returns the cached layout, or replaces it when content, font generation or wrap width differ. A
// rebuild destroys the old object, so references to it or its lines must not be kept across
// changes to the field.
const TextLayout& TextField::layout() const {
    // A wrap width of 0 means no wrapping, so a very narrow box is held at 1 to keep wrapping on.
    // A box 100 wide wraps at 96; one 3 wide would give -1 and wraps at 1.
    double wrap = m_wordWrap ? std::max(1.0, m_box.width - 2 * GUTTER) : 0;
    uint64_t generation = TextEngine::shared().fontGeneration();
    if (!m_layout || !m_layoutValid || m_layoutFontGeneration != generation ||
        m_layout->wrapWidth() != wrap) {
        m_layout = std::make_unique<TextLayout>(m_content, wrap, m_defaultFormat);
        m_layoutValid = true;
        m_layoutFontGeneration = generation;
        ++m_layoutSerial;
    }
    return *m_layout;
}

// Fits the box to the text once per built layout. It must call layout() and not box(), which would
// recurse. Its own changes never make the layout stale: with word wrap only the height changes,
// and without it the wrap width stays 0 whatever the box width.
void TextField::settleAutoSize() const {
    if (m_autoSize == TextFieldAutoSize::None) return;
    const TextLayout& l = layout();
    if (m_settledSerial == m_layoutSerial) return;
    m_settledSerial = m_layoutSerial;
    m_box.height = l.textHeight() + 2 * GUTTER;
    if (m_wordWrap) return;
    double width = l.textWidth() + 2 * GUTTER;
    // grow is negative when the text is narrower than the box. For a box 100 wide and text 60 wide
    // the new width is 64 and grow is -36: Center moves x right by 18 to keep the middle, Right
    // moves it by 36 to keep the right edge, and Left keeps x.
    double grow = width - m_box.width;
    if (m_autoSize == TextFieldAutoSize::Center)
        m_box.x -= grow / 2;
    else if (m_autoSize == TextFieldAutoSize::Right)
        m_box.x -= grow;
    m_box.width = width;
}

// Every change to m_content has to end here, or layout() would go on serving lines of the old
// text. The scroll position is left alone, because scrollV() clamps it when read.
void TextField::contentChanged() {
    m_layoutValid = false;
    m_anchor = std::min(m_anchor, length());
    m_caret = std::min(m_caret, length());
    invalidate();
}

// The stored line can exceed the maximum after the text shrinks or the box grows, so readers use
// this and not m_scrollV.
int TextField::scrollV() const { return std::clamp(m_scrollV, 1, maxScrollV()); }

void TextField::setScrollV(int line) {
    int clamped = std::clamp(line, 1, maxScrollV());
    if (clamped == m_scrollV) return;
    m_scrollV = clamped;
    invalidate();
}

int TextField::maxScrollV() const {
    // A layout has at least one line, even for empty text, so back() is valid. The reference also
    // survives the box() call below, since settling does not cause a rebuild.
    const std::vector<TextLine>& lines = layout().lines();
    double visible = box().height - 2 * GUTTER;
    double bottom = lines.back().y + lines.back().height;
    size_t s = lines.size();
    // Walks up from the last line while the lines from there to the bottom still fit. With ten
    // lines of height 14 and 50 visible, three lines (42) fit and four (56) do not, so the result
    // is 8. The small tolerance absorbs rounding when the box exactly fits the text.
    while (s > 1 && bottom - lines[s - 2].y <= visible + 1e-6)
        --s;
    return static_cast<int>(s);
}

int TextField::bottomScrollV() const {
    const std::vector<TextLine>& lines = layout().lines();
    double visible = box().height - 2 * GUTTER;
    // k is both the 1-based number of the last line accepted and the 0-based index of the next to
    // try. It starts at the top line, so a line taller than the box still counts.
    size_t k = static_cast<size_t>(scrollV());
    double top = lines[k - 1].y;
    while (k < lines.size() && lines[k].y + lines[k].height - top <= visible + 1e-6)
        ++k;
    return static_cast<int>(k);
}

double TextField::textWidth() const { return layout().textWidth(); }
double TextField::textHeight() const { return layout().textHeight(); }
int TextField::numLines() const { return static_cast<int>(layout().lines().size()); }

std::string TextField::getLineText(int line) const {
    const std::vector<TextLine>& lines = layout().lines();
    if (line < 0 || line >= static_cast<int>(lines.size())) {
        debug("TextField getLineText: no line " + std::to_string(line));
        return {};
    }
    const TextLine& l = lines[line];
    size_t end = l.end;
    if (end < m_content.length() && m_content.chars()[end] == U'\n') ++end;
    return utf32ToUtf8(std::u32string_view(m_content.chars()).substr(l.begin, end - l.begin));
}

void TextField::setBorder(bool on) {
    m_border = on;
    invalidate();
}
void TextField::setBorderColor(uint32_t rgb) {
    // Bits above the 24 colour bits are dropped: 0xFF112233 is stored as 0x112233.
    m_borderColor = rgb & 0xFFFFFF;
    invalidate();
}
void TextField::setBackground(bool on) {
    m_background = on;
    invalidate();
}
void TextField::setBackgroundColor(uint32_t rgb) {
    m_backgroundColor = rgb & 0xFFFFFF;
    invalidate();
}

bool TextField::typeText(std::string_view utf8) {
    if (m_type != TextFieldType::Input) return false;
    std::u32string accepted;
    for (char32_t c : normaliseBreaks(utf8ToUtf32(utf8))) {
        // Line breaks depend on multiline alone and are not tested against the restriction, while
        // tabs are.
        if (c == U'\n') {
            if (m_multiline) accepted.push_back(c);
        } else if ((isTypable(c) || c == U'\t') && m_restrict.allows(c)) {
            accepted.push_back(c);
        }
    }
    return insertByUser(std::move(accepted));
}

bool TextField::insertByUser(std::u32string text) {
    int begin = selectionBeginIndex(), end = selectionEndIndex();
    if (m_maxChars > 0) {
        // Selected characters are about to go, so they count as free room: with maxChars 10,
        // length 9 and 3 selected, 4 fit. Text set by code may already exceed the limit, which
        // gives 0 and not a negative size.
        int room = std::max(0, m_maxChars - (length() - (end - begin)));
        if (static_cast<int>(text.size()) > room) text.resize(static_cast<size_t>(room));
    }
    // Leaves before the selection is touched, so input that is wholly refused does not delete the
    // selected text.
    if (text.empty()) return false;
    // New text continues the format before it (after it at a paragraph's start).
    size_t b = static_cast<size_t>(begin);
    const std::u32string& chars = m_content.chars();
    // The default format survives the tests below only when the field is empty. The format is
    // copied before the replace, while the neighbouring characters still exist. In "ab\ncd" text
    // typed at 3 takes the format of "c"; in "ab\n" text typed at 3 takes that of the break.
    TextFormat format = m_defaultFormat;
    if (b > 0 && (chars[b - 1] != U'\n' || b >= chars.size()))
        format = m_content.formatAt(b - 1);
    else if (b < chars.size())
        format = m_content.formatAt(b);
    m_content.replace(b, static_cast<size_t>(end), text, format);
    m_anchor = m_caret = begin + static_cast<int>(text.size());
    // The layout must be marked stale before scrollToCaret looks for the caret's line, and the
    // event goes last so that listeners see the finished text, selection and scroll position.
    contentChanged();
    scrollToCaret();
    dispatchEvent(Event(Event::CHANGE, true));
    return true;
}

void TextField::eraseByUser(int begin, int end) {
    // Backspace at the start and Delete at the end arrive as empty ranges, and so send no change
    // event.
    if (begin >= end) return;
    m_content.erase(static_cast<size_t>(begin), static_cast<size_t>(end));
    m_anchor = m_caret = begin;
    contentChanged();
    scrollToCaret();
    dispatchEvent(Event(Event::CHANGE, true));
}

// A printable char code wins over the key code. It counts as used even when the restriction or
// maxChars refuses it.
bool TextField::handleKey(unsigned keyCode, unsigned charCode) {
    if (m_type != TextFieldType::Input) return false;
    char32_t typed = static_cast<char32_t>(charCode);
    if (isTypable(typed)) {
        if (m_restrict.allows(typed)) insertByUser(std::u32string(1, typed));
        return true;
    }
    int begin = selectionBeginIndex(), end = selectionEndIndex();
    bool selection = begin != end;
    // The editing cases below make this layout stale and rebuild it, so l must not be used after
    // eraseByUser or insertByUser.
    const TextLayout& l = layout();
    switch (keyCode) {
    case Keys::BACKSPACE:
        eraseByUser(selection ? begin : std::max(0, m_caret - 1), selection ? end : m_caret);
        return true;
    case Keys::DELETE:
        eraseByUser(selection ? begin : m_caret, selection ? end : std::min(length(), m_caret + 1));
        return true;
    case Keys::LEFT:
        // With a selection, Left and Right only collapse it to the near edge and do not step a
        // character further.
        moveCaret(selection ? begin : std::max(0, m_caret - 1));
        return true;
    case Keys::RIGHT:
        moveCaret(selection ? end : std::min(length(), m_caret + 1));
        return true;
    case Keys::HOME:
        moveCaret(static_cast<int>(l.lines()[l.lineOfIndex(m_caret)].begin));
        return true;
    case Keys::END:
        moveCaret(static_cast<int>(l.lines()[l.lineOfIndex(m_caret)].end));
        return true;
    case Keys::UP:
    case Keys::DOWN: {
        size_t line = l.lineOfIndex(m_caret);
        size_t target =
            keyCode == Keys::UP ? (line == 0 ? 0 : line - 1) : std::min(line + 1, l.lines().size() - 1);
        // On the first line Up goes to the start of the text, and on the last line Down goes to
        // its end.
        if (target == line) {
            moveCaret(keyCode == Keys::UP ? 0 : length());
            return true;
        }
        double area = box().width - 2 * GUTTER;
        // The caret's x includes the alignment offset of its line, so the caret keeps its visual
        // position between lines of different alignment. Aiming at the middle of the target's
        // height makes indexAt choose that line.
        double x = l.lineX(line, area) + l.xInLine(line, m_caret);
        const TextLine& t = l.lines()[target];
        moveCaret(static_cast<int>(l.indexAt(x, t.y + t.height / 2, area)));
        return true;
    }
    case Keys::ENTER:
        if (!m_multiline) return false;
        insertByUser(U"\n");
        return true;
    default:
        return false;
    }
}

void TextField::moveCaret(int index) {
    m_anchor = m_caret = std::clamp(index, 0, length());
    scrollToCaret();
    invalidate();
}

void TextField::scrollToCaret() {
    int line = static_cast<int>(layout().lineOfIndex(static_cast<size_t>(m_caret))) + 1;
    // The stored value is clamped first, since the steps below work on m_scrollV directly.
    m_scrollV = scrollV();
    if (line < m_scrollV) m_scrollV = line;
    while (bottomScrollV() < line && m_scrollV < maxScrollV())
        ++m_scrollV;
}

void TextField::onKeyDown(KeyboardEvent& e) {
    if (e.target() != this) return;
    handleKey(e.keyCode(), e.charCode());
}

void TextField::onFocusIn(FocusEvent& e) {
    if (e.target() != this) return;
    m_focused = true;
    invalidate();
}

void TextField::onFocusOut(FocusEvent& e) {
    if (e.target() != this) return;
    m_focused = false;
    // A drag ends with the focus, so later mouse moves do not extend the selection.
    m_mouseSelecting = false;
    invalidate();
}

int TextField::indexAtStage(double stageX, double stageY) const {
    Point p = globalToLocal({stageX, stageY});
    Rectangle b = box();
    const TextLayout& l = layout();
    // Layout y counts from the top of the whole text, so the top of the first shown line is added
    // back after box origin and gutter are taken off.
    double top = l.lines()[static_cast<size_t>(scrollV() - 1)].y;
    return static_cast<int>(l.indexAt(p.x - b.x - GUTTER, p.y - b.y - GUTTER + top, b.width - 2 * GUTTER));
}

void TextField::onMouseDown(MouseEvent& e) {
    if (!m_selectable && m_type != TextFieldType::Input) return;
    m_anchor = m_caret = indexAtStage(e.stageX(), e.stageY());
    m_mouseSelecting = true;
    invalidate();
}

void TextField::onMouseMove(MouseEvent& e) {
    if (!m_mouseSelecting) return;
    // The button may have been released where this field got no MOUSE_UP; the first move without
    // it ends the drag.
    if (!e.buttonDown()) {
        m_mouseSelecting = false;
        return;
    }
    // Only the caret follows the mouse. The anchor stays where the button went down, so dragging
    // backwards works too.
    m_caret = indexAtStage(e.stageX(), e.stageY());
    scrollToCaret();
    invalidate();
}

void TextField::onMouseUp(MouseEvent& e) { m_mouseSelecting = false; }

// Strokes add nothing, since the border is drawn inside the box.
Rectangle TextField::localBounds(bool withStrokes) const { return box(); }

bool TextField::hitContent(Point local) const { return box().contains(local); }

} // namespace rt
