// Dispatch rules: phases, stopping, priority, listener identity and lifetime, re-entrancy, failures.
#include "runtime/core/EventDispatcher.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using rt::Event;
using rt::EventPhase;
using rt::Phase;

// A dispatcher with a parent, the way display objects chain.
class Node : public rt::EventDispatcher {
public:
    // The parent is a plain pointer that this node does not own, so it has to stay alive while
    // events travel up from here.
    explicit Node(std::string name, Node* parent = nullptr) : m_name(std::move(name)), m_parent(parent) {}
    rt::EventDispatcher* eventParent() const override { return m_parent; }
    const std::string& name() const { return m_name; }
    void onEvent(Event&) { ++calls; }
    void onOther(Event&) { ++calls; }
    // Both handlers raise the same counter, so a test tells which of them ran by how much the
    // count grew.
    int calls{0};

private:
    std::string m_name;
    Node* m_parent;
};

// The cast is valid only because the tests that use this helper dispatch on Node objects alone; a
// null dispatcher shows as "-".
std::string nameOf(const rt::EventDispatcher* d) { return d ? static_cast<const Node*>(d)->name() : "-"; }

// A chain root > mid > leaf. The order of the members matters: each node is built with the raw
// pointer of the one before it, and destruction in reverse order takes the leaf away before its
// parents.
struct Tree {
    std::shared_ptr<Node> root = std::make_shared<Node>("root");
    std::shared_ptr<Node> mid = std::make_shared<Node>("mid", root.get());
    std::shared_ptr<Node> leaf = std::make_shared<Node>("leaf", mid.get());
    std::vector<std::string> log;

    // Each node gets two capture listeners (c1, c2) and two others (b1, b2); the log shows the phase
    // as C (capture), T (at target) or B (bubble).
    void listenEverywhere(const std::string& stopAt = "", bool immediate = false) {
        for (Node* n : {root.get(), mid.get(), leaf.get()})
            for (auto [phase, label] : {std::pair{Phase::Capture, "c"}, std::pair{Phase::Bubble, "b"}})
                for (int i = 1; i <= 2; ++i) {
                    std::string tag = n->name() + "." + label + std::to_string(i);
                    // The listener keeps this for the log, so a Tree has to stay where it is once
                    // it is listening; a copy or a move would leave the listeners writing to the
                    // old object.
                    n->addEventListener(
                        "ping",
                        [this, tag, stopAt, immediate](Event& e) {
                            const char* ph = e.eventPhase() == EventPhase::Capturing  ? "C"
                                             : e.eventPhase() == EventPhase::AtTarget ? "T"
                                                                                      : "B";
                            log.push_back(tag + ph);
                            // No tag is ever empty, so the default stopAt matches nothing and the
                            // event runs its full course. The log entry is made before the stop,
                            // so the stopping listener itself shows up in the result.
                            if (tag == stopAt) immediate ? e.stopImmediatePropagation() : e.stopPropagation();
                        },
                        phase);
                }
    }
    std::string joined() const {
        std::string s;
        for (auto& l : log)
            s += (s.empty() ? "" : " ") + l;
        return s;
    }
};

// One dispatch and the log it must leave. An entry such as "mid.c1C" reads as node mid, first
// capture listener, called in the capture phase.
struct PhaseCase {
    const char* what;
    bool bubbles;
    const char* at; // which node dispatches
    const char* stopAt;
    bool immediate;
    const char* expected;
};

// The event goes down through the capture listeners of the ancestors, then to the other listeners
// of the target, then up again if it bubbles. A plain stop at mid.c1 still lets mid.c2 run and
// only keeps the event from the leaf; an immediate stop drops mid.c2 as well.
TEST(CoreDispatchPhases, CaptureTargetBubbleAndStopping) {
    const PhaseCase cases[] = {
        {"bubbling", true, "leaf", "", false,
         "root.c1C root.c2C mid.c1C mid.c2C leaf.b1T leaf.b2T mid.b1B mid.b2B root.b1B root.b2B"},
        {"not bubbling", false, "leaf", "", false, "root.c1C root.c2C mid.c1C mid.c2C leaf.b1T leaf.b2T"},
        {"at the top, capture listeners of the target stay silent", true, "root", "", false,
         "root.b1T root.b2T"},
        {"from the middle", true, "mid", "", false, "root.c1C root.c2C mid.b1T mid.b2T root.b1B root.b2B"},
        {"stop in capture finishes the node", true, "leaf", "mid.c1", false,
         "root.c1C root.c2C mid.c1C mid.c2C"},
        {"stop immediately in capture", true, "leaf", "mid.c1", true, "root.c1C root.c2C mid.c1C"},
        {"stop at target", true, "leaf", "leaf.b1", false,
         "root.c1C root.c2C mid.c1C mid.c2C leaf.b1T leaf.b2T"},
        {"stop immediately at target", true, "leaf", "leaf.b1", true,
         "root.c1C root.c2C mid.c1C mid.c2C leaf.b1T"},
        {"stop while bubbling", true, "leaf", "mid.b2", false,
         "root.c1C root.c2C mid.c1C mid.c2C leaf.b1T leaf.b2T mid.b1B mid.b2B"},
    };
    for (const auto& c : cases) {
        // A fresh tree for each case, or the listeners and log entries of the case before would
        // mix into this one.
        Tree t;
        t.listenEverywhere(c.stopAt, c.immediate);
        Node* at = std::string(c.at) == "leaf"  ? t.leaf.get()
                   : std::string(c.at) == "mid" ? t.mid.get()
                                                : t.root.get();
        Event e("ping", c.bubbles);
        at->dispatchEvent(e);
        EXPECT_EQ(t.joined(), c.expected) << c.what;
        // After delivery the event still tells its target, while the phase and the current target
        // are cleared.
        EXPECT_EQ(e.target(), at) << c.what;
        EXPECT_EQ(e.eventPhase(), EventPhase::None) << c.what;
        EXPECT_EQ(e.currentTarget(), nullptr) << c.what;
    }
}

TEST(CoreDispatchPhases, CurrentTargetFollowsTheNodeAndPriorityOrdersListeners) {
    Tree t;
    std::vector<std::string> seen;
    // The tag is copied into the returned listener because the parameter is gone once record
    // returns; seen is held by reference and outlives the dispatch below.
    auto record = [&](std::string tag) {
        return [&seen, tag](Event& e) {
            seen.push_back(tag + "@" + nameOf(e.currentTarget()) + ">" + nameOf(e.target()));
        };
    };
    // Registered in mixed order on purpose. The higher number runs first, and equal priorities
    // keep the order of registration, which gives 10, then the two at 0, then -5. Priority sorts
    // within one node only, so "up" on the root comes last even though its 0 beats the -5 on the
    // leaf.
    t.leaf->addEventListener("ping", record("low"), Phase::Bubble, -5);
    t.leaf->addEventListener("ping", record("first0"));
    t.leaf->addEventListener("ping", record("high"), Phase::Bubble, 10);
    t.leaf->addEventListener("ping", record("second0"));
    t.root->addEventListener("ping", record("up"));
    t.leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(seen, (std::vector<std::string>{"high@leaf>leaf", "first0@leaf>leaf", "second0@leaf>leaf",
                                              "low@leaf>leaf", "up@root>leaf"}));
}

TEST(CoreDispatchPhases, PreventDefaultOnlyForCancelableAndResetOnTheNextDispatch) {
    Node n("n");
    bool prevent = true;
    n.addEventListener("ask", [&](Event& e) {
        if (prevent) e.preventDefault();
    });
    Event cancelable("ask", false, true);
    // The result of dispatchEvent is false exactly when a listener prevented the default of a
    // cancelable event.
    EXPECT_FALSE(n.dispatchEvent(cancelable));
    EXPECT_TRUE(cancelable.isDefaultPrevented());
    // The listener still calls preventDefault here, but on an event that is not cancelable the
    // call has no effect.
    EXPECT_TRUE(n.dispatchEvent(Event("ask", false, false)));
    prevent = false;
    // The same object was left prevented by its first dispatch, so true here means that the flag
    // was cleared before the listeners ran.
    EXPECT_TRUE(n.dispatchEvent(cancelable)) << "a finished event dispatched again starts clean";
}

// One event object is dispatched a second time while its first delivery is still under way. The
// inner dispatch gives it a new target and stops it, and all of that has to be undone when control
// returns to the outer listener.
TEST(CoreDispatchReentry, NestedDispatchOfTheSameEventKeepsTheOuterDelivery) {
    Tree t;
    Node other("other");
    std::vector<std::string> log;
    other.addEventListener("ping", [&](Event& e) {
        log.push_back("other sees " + nameOf(e.target()));
        e.stopImmediatePropagation(); // must not leak into the outer delivery
    });
    t.mid->addEventListener("ping", [&](Event& e) {
        // For this call the target becomes other. The next line reads the event again and must
        // find the leaf as target, mid as current target and the bubbling phase.
        other.dispatchEvent(e);
        log.push_back("mid after: target " + nameOf(e.target()) + ", current " + nameOf(e.currentTarget()) +
                      (e.eventPhase() == EventPhase::Bubbling ? ", bubbling" : ", ?"));
    });
    // Shows that the stop inside other stayed there: if it leaked out, neither this listener nor
    // the root would be reached.
    t.mid->addEventListener("ping", [&](Event&) { log.push_back("mid second"); });
    t.root->addEventListener("ping", [&](Event& e) {
        log.push_back("root");
        // No node listens for this type, so it adds nothing to the log; it only has to leave the
        // outer delivery undisturbed.
        t.leaf->dispatchEvent(Event("other")); // a fresh event, inside delivery
    });
    t.leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(log,
              (std::vector<std::string>{"other sees other", "mid after: target leaf, current mid, bubbling",
                                        "mid second", "root"}));
}

TEST(CoreDispatchReentry, ChangesDuringDeliveryApplyFromTheNextNodeReached) {
    Tree t;
    std::vector<std::string> log;
    // Both ids are filled in after the first listener is registered. It captures them by
    // reference, so it sees the final values when the event arrives.
    rt::ListenerId lateSibling = 0, lateRoot = 0;
    t.leaf->addEventListener("ping", [&](Event&) {
        log.push_back("leaf.a");
        // Removal counts at once, even for a listener already in the list being delivered, so
        // "leaf.removed" never runs. An addition to the same node waits for a later event, so
        // "leaf.added" stays out too.
        t.leaf->removeEventListener(lateSibling);
        t.leaf->addEventListener("ping", [&](Event&) { log.push_back("leaf.added"); });
        t.root->removeEventListener(lateRoot);
        t.root->addEventListener("ping", [&](Event&) { log.push_back("root.added"); });
    });
    lateSibling = t.leaf->addEventListener("ping", [&](Event&) { log.push_back("leaf.removed"); });
    lateRoot = t.root->addEventListener("ping", [&](Event&) { log.push_back("root.removed"); });
    t.leaf->dispatchEvent(Event("ping", true));
    // The leaf's list was fixed when the event reached it; the root's when it got there.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf.a", "root.added"}));
}

TEST(CoreDispatchIdentity, OwnerMethodPhaseIsOneListener) {
    Node target("t");
    auto owner = std::make_unique<Node>("owner");
    target.addEventListener("ping", owner.get(), &Node::onEvent);
    target.addEventListener("ping", owner.get(), &Node::onEvent); // duplicate: no-op
    target.addEventListener("ping", owner.get(), &Node::onOther); // another method
    target.addEventListener("ping", owner.get(), &Node::onEvent,
                            Phase::Capture); // another phase, never at target
    target.dispatchEvent(Event("ping"));
    // One call from onEvent, as its duplicate was dropped, and one from onOther. The capture
    // registration adds nothing at the target.
    EXPECT_EQ(owner->calls, 2);

    Node stranger("s");
    target.removeEventListener("ping", &stranger, &Node::onEvent); // unknown: harmless
    target.removeEventListener("pong", owner.get(), &Node::onEvent);
    target.removeEventListener("ping", owner.get(), &Node::onOther);
    target.removeEventListener("ping", owner.get(), &Node::onOther); // twice: harmless
    target.removeEventListener(424242);
    target.dispatchEvent(Event("ping"));
    // Only onEvent is left for the target phase, so the count goes from 2 to 3; a wrong match in
    // the removals above would leave it at 2.
    EXPECT_EQ(owner->calls, 3);
    target.removeEventListener("ping", owner.get(), &Node::onEvent);
    // Removal matches the phase as well as owner and method, so the capture registration has to be
    // taken off by a call of its own.
    EXPECT_TRUE(target.hasEventListener("ping")) << "the capture one is still there";
    target.removeEventListener("ping", owner.get(), &Node::onEvent, Phase::Capture);
    EXPECT_FALSE(target.hasEventListener("ping"));
}

TEST(CoreDispatchIdentity, ListenersGoAwayWithTheirOwner) {
    Node target("t");
    int functionCalls = 0;
    auto owner = std::make_unique<Node>("owner");
    target.addEventListener("ping", owner.get(), &Node::onEvent);
    // Here the owner only sets the lifetime: the function never touches it, yet the listener has
    // to go when the owner does.
    target.addEventListener("ping", *owner, [&](Event&) { ++functionCalls; });
    target.dispatchEvent(Event("ping"));
    EXPECT_EQ(functionCalls, 1);
    // Destroying the owner is enough to drop both registrations; nobody calls removeEventListener.
    owner.reset();
    EXPECT_FALSE(target.hasEventListener("ping"));
    target.dispatchEvent(Event("ping")); // must not touch the dead owner (ASan watches)
    EXPECT_EQ(functionCalls, 1);

    // The same owner address reused by a new object does not inherit the dead registration.
    auto again = std::make_unique<Node>("again");
    target.addEventListener("ping", again.get(), &Node::onEvent);
    target.dispatchEvent(Event("ping"));
    EXPECT_EQ(again->calls, 1);

    // The explicit way for an owner that lives on. The count stays at 1 because the dispatch after
    // it finds no listener.
    target.removeListenersOf(*again);
    target.dispatchEvent(Event("ping"));
    EXPECT_EQ(again->calls, 1);
}

TEST(CoreDispatchIdentity, ACopiedDispatcherStartsWithoutListeners) {
    Node original("o");
    int calls = 0;
    auto id = original.addEventListener("ping", [&](Event&) { ++calls; });
    Node copy = original;
    copy.dispatchEvent(Event("ping"));
    // The id came from the original, so using it on the copy must not reach the original's
    // listener. The single call counted below comes from the original alone.
    copy.removeEventListener(id);
    original.dispatchEvent(Event("ping"));
    EXPECT_EQ(calls, 1);
}

TEST(CoreDispatchFailures, AThrowingListenerIsReportedAndTheOthersStillRun) {
    rt::test::DebugCapture debug;
    // A reference to the captured lines, taken before the dispatch, so it shows the reports that
    // arrive later.
    const auto& lines = debug.lines();
    Tree t;
    std::vector<std::string> log;
    t.leaf->addEventListener("ping", [](Event&) { throw std::runtime_error("boom"); });
    // An int has no what() text to report, so for this one the test looks for the quoted event
    // type instead of a message.
    t.leaf->addEventListener("ping", [](Event&) { throw 42; });
    t.leaf->addEventListener("ping", [&](Event&) { log.push_back("leaf"); });
    t.root->addEventListener("ping", [&](Event&) { log.push_back("root"); });
    t.leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "root"}));
    // An assertion that ends the test, because the next lines index into the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
    EXPECT_NE(lines[1].find("\"ping\""), std::string::npos);
}

// The listener drops the last shared pointer to the node that is calling it. Delivery has to
// survive the loss of that node and still go on to the parent.
TEST(CoreDispatchFailures, ADispatcherDestroyedByItsOwnListenerIsSafe) {
    auto parent = std::make_shared<Node>("p");
    auto child = std::make_shared<Node>("c", parent.get());
    std::vector<std::string> log;
    child->addEventListener("ping", [&](Event&) {
        log.push_back("child");
        child.reset();
    });
    parent->addEventListener("ping", [&](Event&) { log.push_back("parent"); });
    // A raw pointer, since a second shared pointer here would keep the child alive and the test
    // would prove nothing.
    Node* raw = child.get();
    raw->dispatchEvent(Event("ping", true));
    EXPECT_EQ(log, (std::vector<std::string>{"child", "parent"}));
    EXPECT_EQ(child, nullptr);
}

} // namespace
