// Keyboard editing of input fields: restrict, maxChars, caret keys, focus, and "change" on user edits.
#include "TextTestSupport.h"

#include "runtime/core/Clock.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/CharacterRestriction.h"

#include <gtest/gtest.h>

namespace {

using rt::KeyboardEvent;
using rt::TextField;
namespace Keys = rt::Keys;
using texttest::inputField;

// Sends what the input driver sends for one typed character: keyDown with its char code.
void press(TextField& f, char32_t c) { f.dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, 0, c)); }
// Sends a key that types nothing: the char code is 0 and the key code says which key, the reverse
// of what press sends. Both go through dispatchEvent, so the field's own key handling is what gets
// tested.
void pressKey(TextField& f, unsigned keyCode) {
    f.dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, 0));
}
// Sends one event per code point, so restrict and maxChars judge the characters one by one, while
// typeText hands over a whole string as a paste does.
void typeKeys(TextField& f, std::u32string_view chars) {
    for (char32_t c : chars)
        press(f, c);
}

// Both lists are tried byte by byte, so they must stay ASCII. Wider characters are checked after
// the table.
struct RestrictCase {
    const char* pattern;
    const char* allowed;
    const char* refused;
};

// A caret turns what follows it into exclusions: A-Z^Q takes A to Z without Q, and a leading caret
// starts from everything. A backslash makes the next character literal, a hyphen at either end
// stands for itself, and an empty pattern allows nothing.
TEST(TextRestrict, PatternSyntax) {
    const RestrictCase cases[] = {
        {"0-9.\\-", "0123456789.-", "a+ ,e"},
        {"A-Z", "AQZ", "a0-"},
        {"^0-9", "a-Z ", "0159"},
        {"A-Z^Q", "ABZ", "Qa"},
        {"a-z^aeiou", "bcz", "aeiouA"},
        {"\\^\\\\", "^\\", "a-"},
        {"-a", "-a", "b"},
        {"a-", "a-", "b"},
        {"z-a", "amz", "A"}, // reversed range, read in order
        {"", "", "a0 -"},
    };
    for (const RestrictCase& c : cases) {
        rt::CharacterRestriction r(c.pattern);
        for (const char* p = c.allowed; *p; ++p)
            EXPECT_TRUE(r.allows(char32_t(*p))) << c.pattern << " " << *p;
        for (const char* p = c.refused; *p; ++p)
            EXPECT_FALSE(r.allows(char32_t(*p))) << c.pattern << " " << *p;
    }
    // No pattern at all lets the character through, unlike the empty pattern in the table.
    EXPECT_TRUE(rt::CharacterRestriction().allows(U'\u7269'));
    // The pattern is UTF-8, and its range ends are compared as code points: U+4E00 to U+9FA5, with
    // U+7269 in between.
    EXPECT_TRUE(rt::CharacterRestriction("\xE4\xB8\x80-\xE9\xBE\xA5").allows(U'\u7269')); // CJK range
}

TEST(TextInput, RestrictFiltersTypedCharacters) {
    auto f = inputField();
    f->setRestrict("0-9.\\-");
    // Three of the eight characters, a, e and the exclamation mark, are refused. The caret at 5
    // shows that refused characters do not move it.
    typeKeys(*f, U"-1a2.5e!");
    EXPECT_EQ(f->text(), "-12.5");
    EXPECT_EQ(f->caretIndex(), 5);
    // Pasted text goes through the same filter; set text does not.
    f->typeText("x7y");
    EXPECT_EQ(f->text(), "-12.57");
    f->setText("abc");
    EXPECT_EQ(f->text(), "abc");
    // The empty pattern refuses the digit, while nullopt further down lifts the restriction, so
    // the two must stay distinct.
    f->setRestrict("");
    press(*f, U'1');
    EXPECT_EQ(f->text(), "abc");
    f->setRestrict(std::nullopt);
    press(*f, U'\u7269');
    EXPECT_EQ(f->text(), "abc\xE7\x89\xA9");
}

TEST(TextInput, MaxCharsLimitsTypedAndPastedText) {
    auto f = inputField();
    f->setMaxChars(4);
    typeKeys(*f, U"abcdef");
    EXPECT_EQ(f->text(), "abcd");
    // A selection makes room for what replaces it; a paste is cut to fit.
    f->setSelection(1, 3);
    // Four allowed less the two unselected letters leaves room for two, so WXYZ is cut to WX
    // between a and d. The caret lands behind the insert, at 1 + 2 = 3.
    EXPECT_TRUE(f->typeText("WXYZ"));
    EXPECT_EQ(f->text(), "aWXd");
    EXPECT_EQ(f->caretIndex(), 3);
    // The field is full and nothing is selected, so false reports that no edit was made.
    EXPECT_FALSE(f->typeText("q"));
    // The limit binds the user and not the program: setText stores all sixteen characters.
    f->setText("longer than four");
    EXPECT_EQ(f->text(), "longer than four");
}

TEST(TextInput, EditingAndCaretKeys) {
    auto f = inputField("hello");
    EXPECT_EQ(f->caretIndex(), 5);
    pressKey(*f, Keys::LEFT);
    pressKey(*f, Keys::LEFT);
    // Two steps left from 5 put the caret at 3, so X goes between "hel" and "lo" and the caret
    // moves on to 4.
    press(*f, U'X');
    EXPECT_EQ(f->text(), "helXlo");
    // Backspace takes the X before the caret, and Delete then takes the l behind it, so "hello"
    // loses one letter.
    pressKey(*f, Keys::BACKSPACE);
    pressKey(*f, Keys::DELETE);
    EXPECT_EQ(f->text(), "helo");
    pressKey(*f, Keys::HOME);
    EXPECT_EQ(f->caretIndex(), 0);
    pressKey(*f, Keys::BACKSPACE); // nothing before the caret
    pressKey(*f, Keys::END);
    EXPECT_EQ(f->caretIndex(), 4);
    // The end index is exclusive: 1 to 3 holds two letters. Deleting them leaves the caret at 1,
    // which is where Enter later breaks the line.
    f->setSelection(1, 3);
    EXPECT_EQ(f->selectionBeginIndex(), 1);
    EXPECT_EQ(f->selectionEndIndex(), 3);
    pressKey(*f, Keys::DELETE);
    EXPECT_EQ(f->text(), "ho");
    // Enter breaks the line only in multiline fields.
    pressKey(*f, Keys::ENTER);
    EXPECT_EQ(f->text(), "ho");
    f->setMultiline(true);
    pressKey(*f, Keys::ENTER);
    EXPECT_EQ(f->text(), "h\no");
    // After Enter the caret is at 2, the start of the second line. Up and Down keep the column, so
    // they move it to 0 and back to 2.
    pressKey(*f, Keys::UP);
    EXPECT_EQ(f->caretIndex(), 0);
    pressKey(*f, Keys::DOWN);
    EXPECT_EQ(f->caretIndex(), 2);
    // Selections are clamped to the text.
    f->setSelection(-4, 99);
    EXPECT_EQ(f->selectionBeginIndex(), 0);
    EXPECT_EQ(f->selectionEndIndex(), 3);
}

TEST(TextInput, DynamicFieldsIgnoreKeys) {
    // Made directly and not through inputField, which would set the type to Input. The default
    // type takes no user edits, whether by key or by typeText.
    TextField f;
    f.setText("fixed");
    press(f, U'a');
    pressKey(f, Keys::BACKSPACE);
    EXPECT_FALSE(f.typeText("b"));
    EXPECT_EQ(f.text(), "fixed");
}

TEST(TextInput, ChangeIsSentOnUserEditsOnly) {
    auto f = inputField("ab");
    int changes = 0;
    f->addEventListener(rt::Event::CHANGE, [&](rt::Event&) { ++changes; });
    f->setText("code");
    f->setHtmlText("<b>code</b>");
    // Names bold alone, so the other properties stay unset in the format that is applied.
    f->setTextFormat(rt::TextFormat{.bold = false});
    f->setSelection(0, 2);
    EXPECT_EQ(changes, 0);
    press(*f, U'x');               // replaces the selection
    pressKey(*f, Keys::BACKSPACE); // deletes
    f->typeText("pasted");         // paste
    // One event per edit and not per character: the six pasted letters count once.
    EXPECT_EQ(changes, 3);
    pressKey(*f, Keys::LEFT); // caret only
    // Set after the paste, because this pattern would have refused its letters and the count of
    // three would not be reached.
    f->setRestrict("0-9");
    press(*f, U'z'); // refused: no edit
    f->setSelection(0, 0);
    pressKey(*f, Keys::BACKSPACE); // nothing to delete
    EXPECT_EQ(changes, 3);
}

TEST(TextInput, ChangeBubblesToTheParent) {
    rt::VirtualClock clock;
    auto stage = std::make_shared<rt::Stage>(200, 100, clock);
    auto f = inputField();
    stage->addChild(f);
    int heard = 0;
    // The comparison adds 1 only when the field is the target, so a change event from another
    // source would not count.
    stage->addEventListener(rt::Event::CHANGE, [&](rt::Event& e) { heard += e.target() == f.get(); });
    press(*f, U'a');
    EXPECT_EQ(heard, 1);
}

TEST(TextInput, FocusFromTheStageShowsInTheField) {
    rt::VirtualClock clock;
    auto stage = std::make_shared<rt::Stage>(200, 100, clock);
    auto a = inputField(), b = inputField();
    stage->addChild(a);
    stage->addChild(b);
    stage->setFocus(a);
    EXPECT_TRUE(a->focused());
    // Giving focus to b must take it from a without a call on a.
    stage->setFocus(b);
    EXPECT_FALSE(a->focused());
    EXPECT_TRUE(b->focused());
    stage->setFocus(nullptr);
    EXPECT_FALSE(b->focused());
}

TEST(TextInput, PressingPlacesTheCaretAndDraggingSelects) {
    rt::VirtualClock clock;
    auto stage = std::make_shared<rt::Stage>(400, 100, clock);
    auto f = inputField("abcdefgh");
    f->setBox({0, 0, 300, 30});
    f->setX(50);
    stage->addChild(f);
    // Positions are on the stage. The field spans 50 to 350, so 51 is one pixel inside its left
    // edge and 349 one pixel inside its right edge.
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true, 51, 10);
    f->dispatchEvent(down);
    EXPECT_EQ(f->caretIndex(), 0);
    rt::MouseEvent move(rt::MouseEvent::MOUSE_MOVE, true, 349, 10);
    // Marks the move as a drag with the button still held. The selection then runs from the caret
    // set by the press at 0 to the end of the eight letters.
    move.setButtonDown(true);
    f->dispatchEvent(move);
    EXPECT_EQ(f->selectionBeginIndex(), 0);
    EXPECT_EQ(f->selectionEndIndex(), 8);
}

} // namespace
