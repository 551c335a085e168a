// The ultrasound document built from its art in both editions, on the virtual clock, driven by
// pointer clicks: the start state, the lists that exclude each other's choice, the pairs' arrows,
// the show and its interruptions, init() and close.
#include "physics/qzPhysicsSimE40203/model/Media.h"
#include "physics/qzPhysicsSimE40203/view/Classes.h"
#include "physics/qzPhysicsSimE40203/view/ContentRander.h"
#include "physics/qzPhysicsSimE40203/view/Main.h"
#include "physics/qzPhysicsSimE40203/view/myAS/SmartLine.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/text/TextField.h"
#include "tests/physics/qzPhysicsSimE40203/UltrasoundStage.h"
#include "tests/physics/support/ModuleHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace qzPhysicsSimE40203;

namespace {

using namespace physicstest;

// Builds the ultrasound document for one edition on a test stage and plays the user: lists and
// buttons are worked by clicks at object centres, and time passes only when a test advances the
// virtual clock. The constructor registers the classes, loads the art, creates the document, puts
// it under the host and then calls init(). Helpers such as pick() and pickPair() change the
// choices, while expectStart() holds the complete start state to which init() and close must
// return. Expected list rows come from the order of MEDIUMS, so reordering that table changes the
// indices used throughout.
class UltrasoundDocument : public ::testing::TestWithParam<Edition>,
                           protected ultrasoundtest::UltrasoundStage {
protected:
    // A failed creation leaves doc null and returns early, because a constructor cannot use
    // ASSERT. This is why the tests open with ASSERT_TRUE(doc). The classes are registered before
    // create() asks for Main by its edition's name.
    UltrasoundDocument() {
        registerClasses(names, GetParam());
        EXPECT_TRUE(names.loadFolder(fs::path(ULTRASOUND_ASSETS_DIR) / folder()));
        doc = names.create<Main>(className(GetParam(), "Main"));
        if (!doc) return;
        host->addChild(doc);
        doc->init();
    }

    const char* folder() const { return GetParam() == Edition::Chinese ? "zh" : "en"; }
    std::string label(unsigned row) const { return std::string(labelOf(MEDIUMS[row], GetParam())); }
    // This accessor and the three arrow accessors dereference doc unchecked, so they may be used
    // only after the test has asserted that doc exists.
    ContentRander& scene() const { return *doc->content(); }
    SmartLine& incident() const { return *scene().incidentWave(); }
    SmartLine& reflected() const { return *scene().reflectedWave(); }
    SmartLine& transmitted() const { return *scene().transmittedWave(); }

    void click(const rt::DisplayObject& o) { clickCentre(input, *stage, o); }
    // Looks only among the document's direct children. A missing name fails the test, but ASSERT
    // returns from this helper alone, so the calling test runs on.
    void click(const std::string& name) {
        auto o = doc->getChildByName(name);
        ASSERT_TRUE(o) << name;
        click(*o);
    }
    // The labels that a list offers, in order.
    static std::vector<std::string> offered(const qzPhysicsUI::ComboBox& list) {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < list.rowCount(); ++i)
            labels.push_back(list.getItemAt(i)->label);
        return labels;
    }
    // The expected rows of a list whose partner has chosen that row: the table's order is kept and
    // one label is left out, so later rows move up by one.
    std::vector<std::string> allBut(unsigned row) const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < MEDIUMS.size(); ++i)
            if (i != row) labels.push_back(label(i));
        return labels;
    }
    // Opens the list and clicks the row of that medium, as the user does.
    void pick(qzPhysicsUI::ComboBox& list, unsigned row) {
        // The rows are read after the list has opened, and the index into the labels is also the
        // index for rowAt(). Matching by label rather than by table row is needed because the
        // excluded medium shifts the rows below it.
        click(*list.displayUI());
        ASSERT_TRUE(list.isOpen());
        const auto labels = offered(list);
        for (unsigned i = 0; i < labels.size(); ++i)
            if (labels[i] == label(row)) return click(*list.rowAt(i));
        ADD_FAILURE() << label(row) << " is not offered";
    }
    // Upper and lower must differ. Going from 0 over 3 to 3 over 0, list 1 does not offer 3 while
    // list 2 holds it, so list 2 first moves to 7, list 1 takes 3, and list 2 then takes 0. The
    // temporary row must not be list 1's current choice, or list 2 would not offer it.
    void pickPair(unsigned upper, unsigned lower) {
        // Each list offers everything but the other's choice: make room first when needed.
        if (doc->chosen(*doc->medium2List()) == &MEDIUMS[upper])
            pick(*doc->medium2List(), upper == 7 ? 6 : 7);
        pick(*doc->medium1List(), upper);
        pick(*doc->medium2List(), lower);
        ASSERT_EQ(doc->chosen(*doc->medium1List()), &MEDIUMS[upper]);
        ASSERT_EQ(doc->chosen(*doc->medium2List()), &MEDIUMS[lower]);
    }
    std::string fieldText(const std::string& name) const {
        auto field = std::dynamic_pointer_cast<rt::TextField>(doc->getChildByName(name));
        return field ? field->text() : "<none>";
    }
    std::string nameText(const std::string& name) const {
        auto field = std::dynamic_pointer_cast<rt::TextField>(scene().getChildByName(name));
        return field ? field->text() : "<none>";
    }
    // An arrow counts as shown only if both its container and the arrow itself are visible; hiding
    // the container hides all three without touching their own flags.
    bool shown(const SmartLine& line) const { return scene().waves()->visible() && line.visible(); }

    // The start pair with every arrow hidden.
    void expectStart() {
        EXPECT_EQ(doc->chosen(*doc->medium1List()), &MEDIUMS[0]);
        EXPECT_EQ(doc->chosen(*doc->medium2List()), &MEDIUMS[1]);
        EXPECT_EQ(offered(*doc->medium1List()), allBut(1));
        EXPECT_EQ(offered(*doc->medium2List()), allBut(0));
        EXPECT_FALSE(doc->medium1List()->isOpen());
        EXPECT_FALSE(scene().waves()->visible());
        EXPECT_FALSE(incident().animating() || reflected().animating() || transmitted().animating());
        EXPECT_EQ(fieldText("medium1Data_txt"), "0.000411");
        EXPECT_EQ(fieldText("medium2Data_txt"), "1.38");
        EXPECT_EQ(reflected().percentField()->text(), "(99.88%)");
        // The width follows the unrounded share: 0.998809 x 150 = 149.82. The transmitted share
        // would give about 0.18, which is raised to the minimum width of 1.
        EXPECT_NEAR(reflected().shaftWidth(), 149.82, 0.01);
        EXPECT_EQ(transmitted().percentField()->text(), "(0.12%)");
        EXPECT_EQ(transmitted().shaftWidth(), 1);
    }

    // Declared before doc, so the shared name space is in place when the constructor body creates
    // the document, and it outlives the fixture's own reference to it.
    qzPhysicsUI::SharedNameSpaceScope shared{names};
    std::shared_ptr<Main> doc;
};

TEST_P(UltrasoundDocument, StartsWithAirOverBodyFatAndEveryPartOfTheArt) {
    ASSERT_TRUE(doc);
    expectStart();
    EXPECT_EQ(incident().len(), 200);
    // Lengths are signed along y: positive points down the stage, negative points up. Both
    // outgoing arrows have 80% of the incident length, 0.8 x 200 = 160, whatever their shares.
    EXPECT_EQ(reflected().len(), -160);
    EXPECT_EQ(transmitted().len(), 160);
    EXPECT_EQ(incident().percentField()->text(), "(100%)");
    EXPECT_EQ(incident().shaftWidth(), 150);
    const bool zh = GetParam() == Edition::Chinese;
    EXPECT_EQ(incident().labelField()->text(), zh ? "入射波" : "incident wave");
    EXPECT_EQ(nameText("medium1Name_txt"), zh ? "20 °C 的空氣" : "Air at 20 °C");
    EXPECT_EQ(nameText("medium2Name_txt"), zh ? "脂肪" : "Body fat");
    // The unit follows its number.
    auto number = doc->getChildByName("medium1Data_txt");
    EXPECT_DOUBLE_EQ(doc->getChildByName("medium1DataAft_txt")->x(), number->x() + number->width());
    // List 1 and its rows lie over list 2.
    EXPECT_GT(doc->getChildIndex(doc->medium1List().get()), doc->getChildIndex(doc->medium2List().get()));
    EXPECT_EQ(doc->medium1List()->x(), 37.65);
    EXPECT_EQ(doc->medium1List()->y(), 221.9);
    EXPECT_EQ(doc->medium2List()->y(), 400);
    expectNoPartMissing();
}

// One chosen pair with the texts and the signed reflected length it must give; the length is 0
// when the two impedances are equal.
struct ShownPair {
    unsigned upper, lower;
    const char* reflected;
    const char* transmitted;
    double reflectedLength;
};

TEST_P(UltrasoundDocument, PairsChosenByClicksShowTheirSharesAndLengths) {
    ASSERT_TRUE(doc);
    const ShownPair pairs[] = {{0, 3, "(99.9%)", "(0.1%)", -160},    {3, 0, "(99.9%)", "(0.1%)", -160},
                               {1, 7, "(29.82%)", "(70.18%)", -160}, {7, 1, "(29.82%)", "(70.18%)", -160},
                               {4, 5, "(0%)", "(100%)", 0},          {5, 4, "(0%)", "(100%)", 0}};
    // The choices carry over from one pair to the next, so the reversed pairs also exercise the
    // case where list 2 holds the medium that list 1 needs.
    for (const auto& p : pairs) {
        SCOPED_TRACE(label(p.upper) + " over " + label(p.lower));
        pickPair(p.upper, p.lower);
        EXPECT_EQ(reflected().percentField()->text(), p.reflected);
        EXPECT_EQ(transmitted().percentField()->text(), p.transmitted);
        EXPECT_EQ(reflected().len(), p.reflectedLength);
        EXPECT_EQ(transmitted().len(), 160);
        EXPECT_EQ(reflected().labelField()->text(),
                  GetParam() == Edition::Chinese ? "反射波" : "reflected wave");
    }
    // These last checks depend on 5 over 4 being the final pair: everything is transmitted, so
    // that shaft has the full 150 and the reflected one the minimum of 1.
    EXPECT_EQ(transmitted().shaftWidth(), 150);
    EXPECT_EQ(reflected().shaftWidth(), 1);
    EXPECT_EQ(fieldText("medium1Data_txt"), "1.66");
}

TEST_P(UltrasoundDocument, EachListOffersEverythingButTheOthersChoiceAndKeepsItsOwn) {
    ASSERT_TRUE(doc);
    pick(*doc->medium1List(), 2); // Water
    EXPECT_EQ(offered(*doc->medium2List()), allBut(2));
    EXPECT_EQ(offered(*doc->medium1List()), allBut(1));
    EXPECT_EQ(doc->chosen(*doc->medium2List()), &MEDIUMS[1]) << "list 2 keeps Body fat";
    // Body fat was row 0 while Air was excluded. With Water excluded instead, Air returns above
    // it, so the same choice must move to index 1; keeping the old index would silently select
    // Air.
    EXPECT_EQ(doc->medium2List()->selectedIndex(), 1) << "Body fat after Air";
    pick(*doc->medium2List(), 7); // Bone
    EXPECT_EQ(offered(*doc->medium1List()), allBut(7));
    EXPECT_EQ(doc->chosen(*doc->medium1List()), &MEDIUMS[2]);
    EXPECT_EQ(doc->medium1List()->selectedIndex(), 2) << "Water after Air and Body fat";
    EXPECT_EQ(fieldText("medium1Data_txt"), "1.48");
    EXPECT_EQ(fieldText("medium2Data_txt"), "4.7");
    EXPECT_FALSE(doc->medium1List()->isOpen());
}

TEST_P(UltrasoundDocument, TheShowGrowsTheIncidentArrowThenBothOutgoingOnes) {
    ASSERT_TRUE(doc);
    int completions = 0;
    incident().addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completions; });
    click("start_btn");
    EXPECT_TRUE(shown(incident()));
    EXPECT_FALSE(shown(reflected()) || shown(transmitted()));
    // The animation takes 75 ticks of 25 ms, so 1850 ms stops one tick before the end.
    clock.advance(1850); // tick 74
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(incident().progress(), 74.0 / 75, 1e-12);
    clock.advance(25); // tick 75, 1875 ms
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(incident().progress(), 1);
    EXPECT_TRUE(shown(reflected()) && shown(transmitted()));
    // The outgoing arrows start from 0 on the tick that completes the incident one, so they need a
    // further 1875 ms and the whole show lasts 3750 ms.
    EXPECT_EQ(reflected().progress(), 0);
    clock.advance(1875);
    EXPECT_EQ(reflected().progress(), 1);
    EXPECT_EQ(transmitted().progress(), 1);
    clock.advance(2000);
    EXPECT_EQ(completions, 1) << "one completion per animation";
    EXPECT_FALSE(incident().animating() || reflected().animating() || transmitted().animating());
}

TEST_P(UltrasoundDocument, StartDuringAShowRestartsWithTheIncidentArrowAlone) {
    ASSERT_TRUE(doc);
    click("start_btn");
    // 2500 ms is 625 ms into the outgoing arrows' growth, so the restart has to stop arrows that
    // are still moving.
    clock.advance(2500);
    ASSERT_TRUE(shown(reflected()));
    click("start_btn");
    EXPECT_EQ(incident().progress(), 0);
    EXPECT_FALSE(shown(reflected()) || shown(transmitted()));
    clock.advance(1850);
    EXPECT_FALSE(shown(reflected())) << "the outgoing arrows wait for the incident one";
    clock.advance(25);
    EXPECT_TRUE(shown(reflected()) && shown(transmitted()));
}

TEST_P(UltrasoundDocument, ClearOrAChoiceDuringAShowStopsAndHidesEveryArrow) {
    ASSERT_TRUE(doc);
    click("clear_btn");
    EXPECT_FALSE(scene().waves()->visible()) << "clear with nothing shown changes nothing";
    click("start_btn");
    clock.advance(1000);
    click("clear_btn");
    EXPECT_FALSE(scene().waves()->visible());
    // 1000 ms is 40 ticks, about 40/75 of the way. Clearing keeps this progress; an unchanged
    // value 2000 ms later shows that the ticking stopped, not merely the display.
    const double stoppedAt = incident().progress();
    clock.advance(2000);
    EXPECT_EQ(incident().progress(), stoppedAt);

    int completions = 0;
    incident().addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completions; });
    click("start_btn");
    clock.advance(1000);
    pick(*doc->medium1List(), 2);
    EXPECT_FALSE(scene().waves()->visible());
    clock.advance(2000);
    // The completion event is what brings in the outgoing arrows, so a late one would show them
    // for a pair no longer chosen.
    EXPECT_EQ(completions, 0) << "no completion after the arrow was stopped";
    EXPECT_FALSE(reflected().animating());
    // Choosing the medium already chosen clears the show too.
    click("start_btn");
    pick(*doc->medium1List(), 2);
    EXPECT_FALSE(scene().waves()->visible());
}

TEST_P(UltrasoundDocument, AFlatReflectedArrowKeepsItsNameLabel65AboveTheBoundary) {
    ASSERT_TRUE(doc);
    pickPair(4, 5);
    auto& line = reflected();
    ASSERT_EQ(line.len(), 0);
    const double boundary = line.startPos().y;
    // With length 0 the start and end points coincide, so this y serves for both.
    EXPECT_EQ(line.labelField()->y(), boundary) << "at the end point after the percentage";
    click("start_btn");
    // The label is raised only once the outgoing arrows are being drawn, hence the full incident
    // time plus 500 ms.
    clock.advance(1875 + 500);
    EXPECT_TRUE(shown(line));
    EXPECT_EQ(line.labelField()->y(), boundary - 65);
    EXPECT_EQ(line.percentField()->y(), boundary - 65 + line.labelField()->height());
    EXPECT_EQ(line.headHeight(), 0);
    EXPECT_GE(line.labelField()->x(), 0);
}

TEST_P(UltrasoundDocument, InitAndCloseReturnToTheStartWhateverWasChosen) {
    ASSERT_TRUE(doc);
    pickPair(7, 2);
    click("start_btn");
    clock.advance(500);
    doc->init();
    expectStart();
    pickPair(6, 3);
    // Closing is tried with a list open and a show running, so it must reset both as well as the
    // chosen pair.
    click(*doc->medium1List()->displayUI()); // left open
    click("start_btn");
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
    expectStart();
    // Shown again by the host.
    host->addChild(doc);
    doc->init();
    expectStart();
}

INSTANTIATE_TEST_SUITE_P(Editions, UltrasoundDocument, ::testing::Values(Edition::English, Edition::Chinese),
                         [](const auto& e) {
                             // The edition's name becomes the end of the test's name, where the
                             // framework accepts only letters, digits and underscores.
                             return std::string(e.param == Edition::Chinese ? "Chinese" : "English");
                         });

} // namespace
