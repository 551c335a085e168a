// Container operations and the added/removed/stage events, including changes made while they go out.
#include "runtime/core/Clock.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using rt::Event;

std::shared_ptr<rt::Sprite> named(const std::string& name) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    return s;
}

// Joins the names of the children from bottom to top, so one-letter names make the whole order a
// short string.
std::string order(const rt::DisplayObjectContainer& c) {
    std::string s;
    for (auto& child : c.childList())
        s += child->name();
    return s;
}

class DisplayContainer : public ::testing::Test {
protected:
    // Declared before the stage, which is built with it, and so destroyed after it.
    rt::VirtualClock clock;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(400, 300, clock);
    std::vector<std::string> log;

    // The name is copied now, so a later rename does not show in the log. Added events bubble, and
    // without the check for the target phase a watched parent would also log those of its
    // children.
    void watch(const std::shared_ptr<rt::DisplayObject>& o) {
        for (const char* type :
             {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE})
            o->addEventListener(type, [this, name = o->name(), type](Event& e) {
                if (e.eventPhase() == rt::EventPhase::AtTarget) log.push_back(name + ":" + type);
            });
    }
};

TEST_F(DisplayContainer, IndexOperations) {
    auto p = named("p");
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    p->addChild(a);
    p->addChild(b);
    p->addChildAt(c, 0);
    p->addChildAt(d, 99); // clamped to the top
    EXPECT_EQ(order(*p), "cabd");
    p->addChild(c); // already here: moves to the top
    EXPECT_EQ(order(*p), "abdc");
    p->setChildIndex(c, 0);
    // "cabd" with a and d exchanged is "cdba"; exchanging places 0 and 3 then gives "adbc".
    p->swapChildren(a, d);
    EXPECT_EQ(order(*p), "cdba");
    p->swapChildrenAt(0, 3);
    p->swapChildrenAt(0, 9); // out of range: ignored
    EXPECT_EQ(order(*p), "adbc");
    EXPECT_EQ(p->getChildIndex(b.get()), 2);
    EXPECT_EQ(p->getChildByName("b"), b);
    EXPECT_EQ(p->getChildByName("zz"), nullptr);
    EXPECT_EQ(p->removeChildAt(7), nullptr);
    EXPECT_EQ(p->removeChild(named("x")), nullptr);
    EXPECT_EQ(p->removeChildAt(1), d);
    EXPECT_EQ(d->parent(), nullptr);
    // The start is clamped to 0 and the end is included, so from "abc" only a goes.
    p->removeChildren(-3, 0);
    EXPECT_EQ(order(*p), "bc");
    p->removeChildren();
    EXPECT_EQ(p->numChildren(), 0);
}

TEST_F(DisplayContainer, ReparentingAndContains) {
    auto a = named("a"), b = named("b"), kid = named("kid"), grandkid = named("g");
    a->addChild(kid);
    kid->addChild(grandkid);
    // Watched only after the first addChild, so the log holds the move alone: removed from the old
    // parent before added to the new one.
    watch(kid);
    b->addChild(kid);
    EXPECT_EQ(log, (std::vector<std::string>{"kid:removed", "kid:added"}));
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(kid->parent(), b.get());
    EXPECT_TRUE(b->contains(grandkid.get()));
    EXPECT_TRUE(b->contains(b.get()));
    EXPECT_FALSE(a->contains(grandkid.get()));
    // Adding b below grandkid, or kid to itself, would close a loop in the tree. Both calls are
    // ignored, so kid keeps just the one child it had.
    grandkid->addChild(b); // an ancestor cannot go below its descendant
    kid->addChild(kid);
    EXPECT_EQ(grandkid->numChildren(), 0);
    EXPECT_EQ(kid->numChildren(), 1);
}

TEST_F(DisplayContainer, StageEventsReachTheWholeSubtreeInOrder) {
    auto p = named("p"), c = named("c");
    p->addChild(c);
    watch(p);
    watch(c);
    std::vector<std::string> bubbled;
    // The added event of p bubbles up to here. c sends none, since its own parent does not change
    // when p is put on the stage.
    stage->addEventListener(Event::ADDED, [&](Event& e) {
        bubbled.push_back(static_cast<rt::DisplayObject*>(e.target())->name());
    });
    stage->addChild(p);
    EXPECT_EQ(log, (std::vector<std::string>{"p:added", "p:addedToStage", "c:addedToStage"}));
    EXPECT_EQ(bubbled, (std::vector<std::string>{"p"}));
    EXPECT_EQ(c->stage(), stage.get());

    log.clear();
    bool attachedDuringRemoval = false;
    // The removal events go out before the subtree is detached, so a listener can still reach the
    // stage; it is null only once removeChild has returned.
    c->addEventListener(Event::REMOVED_FROM_STAGE,
                        [&](Event&) { attachedDuringRemoval = c->stage() == stage.get(); });
    stage->removeChild(p);
    EXPECT_EQ(log, (std::vector<std::string>{"p:removed", "p:removedFromStage", "c:removedFromStage"}));
    EXPECT_TRUE(attachedDuringRemoval);
    EXPECT_EQ(c->stage(), nullptr);

    log.clear();
    auto offStage = named("off");
    offStage->addChild(p);
    EXPECT_EQ(log, (std::vector<std::string>{"p:added"})) << "off stage: no stage events";
}

// Listeners change the list of children while the stage events walk through it. Each child must
// get its events once, whether the walk or the change itself brings them.
TEST_F(DisplayContainer, ChildrenChangedDuringTheWalkAreHandledOnce) {
    auto k = named("k"), a = named("a"), b = named("b"), c = named("c"), d = named("d");
    for (auto& o : {a, b, c})
        k->addChild(o);
    for (auto& o : {a, b, c, d})
        watch(o);
    // Registered after watch, so a is logged before it changes anything. b leaves before the walk
    // gets to it and so never sees addedToStage. d joins a parent already on stage and gets its
    // events at once; the walk must not send them again when it goes on to c.
    a->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) {
        k->removeChild(b);
        k->addChild(d);
    });
    stage->addChild(k);
    // b was already on stage by its parent when it left, though the walk had not reached it yet.
    EXPECT_EQ(log, (std::vector<std::string>{"a:addedToStage", "b:removed", "b:removedFromStage", "d:added",
                                             "d:addedToStage", "c:addedToStage"}));
    EXPECT_EQ(order(*k), "acd");

    log.clear();
    // d is still ahead of the walk when c removes it. Its events come from that removeChild, and
    // the walk then has to pass it by.
    c->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { k->removeChild(d); });
    stage->removeChild(k);
    EXPECT_EQ(log, (std::vector<std::string>{"a:removedFromStage", "c:removedFromStage", "d:removed",
                                             "d:removedFromStage"}));
    EXPECT_EQ(order(*k), "ac");
}

// Without a stage the topmost container is the start of the capture phase and the end of bubbling.
// mid has no listeners and only passes the event on.
TEST_F(DisplayContainer, OffStageTreesStillCaptureAndBubble) {
    auto top = named("top"), mid = named("mid");
    auto leaf = std::make_shared<rt::Shape>();
    top->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> seen;
    top->addEventListener(
        "poke", [&](Event&) { seen.push_back("top capture"); }, rt::Phase::Capture);
    top->addEventListener("poke", [&](Event&) { seen.push_back("top bubble"); });
    leaf->addEventListener("poke", [&](Event&) { seen.push_back("leaf"); });
    leaf->dispatchEvent(Event("poke", true));
    EXPECT_EQ(seen, (std::vector<std::string>{"top capture", "leaf", "top bubble"}));
}

} // namespace
