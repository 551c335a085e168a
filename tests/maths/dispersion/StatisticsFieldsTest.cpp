// The statistics tool's whole-number fields on the controls' fixture card: the clamped field of the
// random-data menu, the axis field and the manipulation value field that waits for its owner.
#include "tests/maths/support/ControlsScene.h"

#include "maths/dispersion/view/Text1.h"
#include "maths/dispersion/view/Text21.h"
#include "maths/dispersion/view/Text22.h"
#include "runtime/text/TextField.h"

namespace {

using mathstest::ControlsScene;

class StatisticsFields : public ControlsScene {
protected:
    // The first call places the card and later calls reuse it, so fields asked for in one test sit
    // on the same card.
    std::shared_ptr<rt::TextField> field(const std::string& name) {
        if (!card) card = place("lib_testFields", 100, 100);
        return card->getChild<rt::TextField>(name);
    }
    void enter() { key(rt::Keys::ENTER); }
    std::shared_ptr<rt::MovieClip> card;
};

TEST_F(StatisticsFields, TheCountIsClampedOnEveryCommitAndEnterAlwaysCompletes) {
    auto tf = field("count");
    // The numbers after the field are the longest text, the lowest value, the highest value and
    // the starting value: 3 characters, 5 to 100, starting at 20.
    auto count = std::make_shared<dispersion::Text1>(tf, 3, 5, 100, 20);
    int completes = 0;
    // The local variable count hides the inherited function of that name, so the call has to be
    // qualified.
    ControlsScene::count(*count, rt::Event::COMPLETE, completes);
    EXPECT_EQ(tf->text(), "20");
    // Typing drops the letter at once, but 150 stays above the limit of 100 until a commit clamps
    // it.
    type(tf, "1a50");
    EXPECT_EQ(tf->text(), "150");
    type(tf, "1500");
    EXPECT_EQ(tf->text(), "150"); // at most 3 characters
    enter();
    EXPECT_EQ(tf->text(), "100");
    type(tf, "3");
    enter();
    EXPECT_EQ(tf->text(), "5");
    type(tf, "007");
    enter();
    EXPECT_EQ(tf->text(), "7");
    // An emptied field is not raised to 5. It stays empty, and Enter still completes, which makes
    // the fourth completion after 100, 5 and 7.
    type(tf, "");
    enter();
    EXPECT_EQ(tf->text(), "");
    EXPECT_EQ(completes, 4);

    type(tf, "300");
    leave();
    EXPECT_EQ(tf->text(), "100");
    EXPECT_EQ(completes, 4); // focus loss commits without completing
}

TEST_F(StatisticsFields, TheLowestValueHoldsAtItsHighest) {
    auto tf = field("count");
    dispersion::Text1 lowest(tf, 3, 0, 500, 1);
    type(tf, "999");
    leave();
    EXPECT_EQ(tf->text(), "500");
}

TEST_F(StatisticsFields, AnAxisFieldNormalisesItsTextAndSendsOnlyRealChanges) {
    auto tf = field("axis");
    auto axis = std::make_shared<dispersion::Text21>(tf, 10);
    int changes = 0;
    count(*axis, rt::Event::CHANGE, changes);
    EXPECT_EQ(tf->text(), "10");
    type(tf, "0050");
    enter();
    EXPECT_EQ(tf->text(), "50");
    EXPECT_EQ(changes, 1);
    // The text is shortened to 50 before it is compared with the accepted text, so the display is
    // tidied although no change is sent.
    type(tf, "050");
    enter();
    EXPECT_EQ(changes, 1); // 50 was last
    EXPECT_EQ(tf->text(), "50");
    leave(); // unchanged
    EXPECT_EQ(changes, 1);
    // An empty commit counts as 0. That differs from the accepted 50, so it sends the second
    // change.
    type(tf, "");
    leave();
    EXPECT_EQ(tf->text(), "0");
    EXPECT_EQ(axis->acceptedText(), "0");
    EXPECT_EQ(changes, 2);
    type(tf, "");
    leave();
    EXPECT_EQ(changes, 2); // 0 was last
}

class ManipulationField : public StatisticsFields {
protected:
    // The card and the change counter are set up here, so each test starts with an empty field,
    // nothing accepted and changes at 0.
    ManipulationField() {
        tf = field("value");
        value = std::make_shared<dispersion::Text22>(tf);
        count(*value, rt::Event::CHANGE, changes);
    }
    std::shared_ptr<rt::TextField> tf;
    std::shared_ptr<dispersion::Text22> value;
    int changes{0};
};

TEST_F(ManipulationField, ARefusedZeroIsCancelledBackToTheLastAcceptedText) {
    EXPECT_EQ(tf->text(), "");
    type(tf, "0");
    enter();
    EXPECT_EQ(changes, 1); // the owner refuses it
    EXPECT_TRUE(value->waiting());
    // Nothing has been confirmed yet, so the last accepted text is the empty one the field started
    // with.
    value->cancel();
    EXPECT_EQ(tf->text(), "");
    EXPECT_FALSE(value->waiting());

    type(tf, "5");
    enter();
    value->confirm();
    type(tf, "12");
    enter();
    // The accepted text is still 5 because 12 was never confirmed. The three changes are 0, 5 and
    // 12; cancelling sends none.
    value->cancel();
    EXPECT_EQ(tf->text(), "5");
    EXPECT_EQ(value->getNum(), 5);
    EXPECT_EQ(changes, 3);
}

TEST_F(ManipulationField, CommitsWhileAChangeWaitsDoNothing) {
    type(tf, "8");
    enter();
    // The change for 8 is still waiting, so neither Enter nor leaving the field sends another. The
    // typed 9 stays visible, and confirm accepts what the field shows at that moment, not the 8
    // that raised the change.
    type(tf, "9");
    enter();
    leave();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tf->text(), "9");
    value->confirm();
    EXPECT_EQ(value->acceptedText(), "9");
}

TEST_F(ManipulationField, ANewFormOfTheAcceptedValueSendsNothingAndAnEmptiedFieldSendsAChange) {
    type(tf, "5");
    enter();
    value->confirm();
    // 05 shortens to the accepted 5, so there is nothing for the owner to decide and the field
    // does not start waiting.
    type(tf, "05");
    enter();
    EXPECT_EQ(tf->text(), "5");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(value->waiting());
    type(tf, "");
    leave();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(value->waiting());
}

TEST_F(ManipulationField, TakesAtMostNineDigitsSoAValueFits32Bits) {
    // The tenth digit is dropped while typing: 4294967296 is 2 to the power 32, and its first nine
    // digits are 429496729.
    type(tf, "4294967296");
    EXPECT_EQ(tf->text(), "429496729");
    enter();
    value->confirm();
    EXPECT_EQ(value->getNum(), 429496729);
    EXPECT_LT(value->getNum(), 4294967296.0);
}

} // namespace
