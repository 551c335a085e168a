// The linear tool's number field on the controls' fixture card: the one-decimal commit, the 0.5
// steps of the arrow keys, and the derive panel's whole-number fields that never step.
#include "tests/maths/support/ControlsScene.h"

#include "maths/qzMathLinear/view/NumberText.h"

namespace {

using mathstest::ControlsScene;

class LinearNumberText : public ControlsScene {
protected:
    std::shared_ptr<rt::TextField> field() {
        return place("lib_testFields", 100, 100)->getChild<rt::TextField>("number");
    }
    void enter() { key(rt::Keys::ENTER); }
};

TEST_F(LinearNumberText, ACommitIsCutTowardZeroToOneDecimalAndSendsAChange) {
    auto tf = field();
    qzMathLinear::NumberText text(tf, 0);
    int changes = 0;
    count(text, rt::Event::CHANGE, changes);
    struct Case {
        const char* typed;
        const char* shown;
        double value;
    };
    // The dash and the digits are separate literals because a hex escape takes in every hex digit
    // after it, so the 2 would join the last byte.
    for (const Case& c : {Case{"0.25", "0.2", 0.2},
                          Case{"-2.75",
                               "\xE2\x80\x93"
                               "2.7",
                               -2.7},
                          Case{"0.0000001", "0", 0}, Case{"3", "3", 3}}) {
        type(tf, c.typed);
        enter();
        EXPECT_EQ(tf->text(), c.shown) << c.typed;
        EXPECT_EQ(text.committedValue(), c.value) << c.typed;
    }
    EXPECT_EQ(changes, 4);
    // Leaving an empty field puts back the last committed value, 3, and sends no change.
    type(tf, "");
    leave();
    EXPECT_EQ(tf->text(), "3");
    EXPECT_EQ(changes, 4);
}

TEST_F(LinearNumberText, TheArrowKeysStepTheCurrentTextToTheNextHalf) {
    auto tf = field();
    qzMathLinear::NumberText text(tf, 0);
    int changes = 0;
    count(text, rt::Event::CHANGE, changes);
    struct Case {
        const char* typed;
        unsigned arrow;
        double value;
    };
    for (const Case& c :
         {Case{"0.7", rt::Keys::UP, 1}, Case{"0.7", rt::Keys::DOWN, 0.5}, Case{"-0.7", rt::Keys::UP, -0.5},
          Case{"1.2", rt::Keys::UP, 1.5}, Case{"-1.2", rt::Keys::DOWN, -1.5}}) {
        type(tf, c.typed);
        // The step starts from the typed text, which was not committed: in the third case -0.7
        // goes to -0.5, while the committed 0.5 would have gone to 1. The step itself commits and
        // sends one change.
        key(c.arrow);
        EXPECT_EQ(text.committedValue(), c.value) << c.typed;
    }
    EXPECT_EQ(changes, 5);
}

TEST_F(LinearNumberText, AVertexFieldTakesDigitsAndMinusOnlyAndNeverSteps) {
    auto tf = field();
    qzMathLinear::NumberText vertex(tf, 0, false);
    // Clearing empties the text, yet number() still gives 0, so an empty field and a typed 0
    // differ only in their text.
    vertex.clear();
    EXPECT_EQ(tf->text(), "");
    EXPECT_EQ(vertex.number(), 0);
    int changes = 0;
    count(vertex, rt::Event::CHANGE, changes);
    // The point is refused while typing and the other characters stay, so -1.5 becomes -15.
    type(tf, "-1.5");
    EXPECT_EQ(tf->text(), "-15");
    // The third constructor argument turns stepping off: the arrow sends no change, and the only
    // one counted comes from Enter.
    key(rt::Keys::UP);
    EXPECT_EQ(changes, 0);
    enter();
    EXPECT_EQ(vertex.committedValue(), -15);
    EXPECT_EQ(changes, 1);
}

} // namespace
