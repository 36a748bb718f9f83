/*
 * Tests coroutines that a component runs over several frames. startSequence runs a body at once up
 * to its first wait; later steps, a fired Signal or a called Wake carry it on. Steps last 0.1 s
 * and log lines begin with the frame number, so the journal shows in which frame a wait ended. The
 * journal is shared between tests, so SetUp clears it.
 */
#include "platform/engine/sequence.h"

#include <gtest/gtest.h>

#include "test_components.h"

namespace sh::test {
namespace {

using Strings = std::vector<std::string>;

class Stepper : public ComponentOf<Stepper> {
  public:
    static constexpr const char* kTypeName = "Stepper";

    Sequence child() {
        log("child begins");
        co_await NextFrame{};
        log("child ends");
    }
    Sequence main() {
        log("begin");
        co_await NextFrame{};
        log("after a frame");
        co_await Seconds{0.5};
        log("after 0.5 s");
        // The child starts in the frame that reaches this line, and its end resumes the parent
        // within the same frame.
        co_await child();
        log("after the child");
        co_await RealSeconds{0.1};
        log("after 0.1 real s");
    }
    void log(const std::string& s) {
        journal().push_back(std::to_string(engine().clock().frame) + " " + s);
    }
};

class Sequences : public ::testing::Test {
  protected:
    void SetUp() override { journal().clear(); }
    Engine engine{quietConfig()};
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(0.1);
    }
};

TEST_F(Sequences, WaitsForFramesTimeAndChildren) {
    ObjectRef o = engine.createObject("o");
    auto* s = o.addComponent<Stepper>();
    s->startSequence(s->main());
    // The 0.5 s take five steps, from frame 1 to 6; the child waits one more frame, and 0.1 real
    // seconds take one step, ending in frame 8.
    frames(10);
    EXPECT_EQ(journal(), (Strings{"0 begin", "1 after a frame", "6 after 0.5 s", "6 child begins",
                                  "7 child ends", "7 after the child", "8 after 0.1 real s"}));
}

TEST_F(Sequences, RealTimeWaitIgnoresTheTimeScale) {
    ObjectRef o = engine.createObject("o");
    auto* s = o.addComponent<Stepper>();
    engine.clock().timeScale = 0;
    // The lambda takes its component as a parameter instead of capturing it: the closure is a
    // temporary that is gone after this statement, while the coroutine keeps its parameters across
    // waits.
    s->startSequence([](Stepper& self) -> Sequence {
        co_await RealSeconds{0.2};
        self.log("real");
        co_await Seconds{0.1};
        self.log("never at time scale 0");
    }(*s));
    frames(5);
    EXPECT_EQ(journal(), (Strings{"2 real"}));
}

TEST_F(Sequences, StopWhenObjectIsDeactivatedOrComponentDestroyed) {
    ObjectRef a = engine.createObject("a");
    ObjectRef b = engine.createObject("b");
    auto* sa = a.addComponent<Stepper>();
    auto* sb = b.addComponent<Stepper>();
    sa->startSequence(sa->main());
    sb->startSequence(sb->main());
    frames(1);
    // Both sequences now wait in Seconds, so each is stopped in the middle of a wait that would
    // otherwise end in frame 6.
    a.setActive(false);
    sb->destroy();
    frames(10);
    a.setActive(true);  // a deactivated sequence does not come back
    frames(10);
    EXPECT_EQ(journal(), (Strings{"0 begin", "0 begin", "1 after a frame", "1 after a frame"}));
}

TEST_F(Sequences, SequenceThatDeactivatesItsOwnObjectEndsSafely) {
    ObjectRef o = engine.createObject("o");
    auto* s = o.addComponent<Stepper>();
    s->startSequence([](Stepper& self) -> Sequence {
        co_await NextFrame{};
        // The running coroutine cannot be destroyed on the spot: its code goes on to the next
        // co_await and is not resumed from there.
        self.object().setActive(false);
        self.log("still finishes this step");
        co_await NextFrame{};
        self.log("never");
    }(*s));
    frames(3);
    EXPECT_EQ(journal(), (Strings{"1 still finishes this step"}));
}

TEST_F(Sequences, StartingOnAnInactiveObjectIsAFaultNotACrash) {
    ObjectRef o = engine.createObject("o");
    auto* s = o.addComponent<Stepper>();
    o.setActive(false);
    // No part of the body runs, not even the "begin" before its first wait.
    s->startSequence(s->main());
    frames(2);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(engine.log().errorCount(), 1u);
}

class Waiter : public ComponentOf<Waiter> {
  public:
    static constexpr const char* kTypeName = "Waiter";
    Signal handedOver;
    Sequence waitTwice() {
        co_await handedOver;
        log("first");
        co_await handedOver;
        log("second");
    }
    void log(const std::string& s) {
        journal().push_back(std::to_string(engine().clock().frame) + " " + s);
    }
};

// A fired signal resumes its sequence inside the call that fires it, in the same frame; one
// fired before the wait lets the next wait go straight on.
TEST_F(Sequences, SignalResumesInsideTheCallThatFiresIt) {
    ObjectRef o = engine.createObject("o");
    auto* w = o.addComponent<Waiter>();
    w->startSequence(w->waitTwice());
    frames(2);
    w->handedOver.fire();
    // Checked before any further step, so the sequence must have resumed inside fire itself.
    EXPECT_EQ(journal(), (Strings{"2 first"}));
    frames(1);
    w->handedOver.fire();
    w->handedOver.fire();  // nobody waits any more: kept, and harmless
    EXPECT_EQ(journal(), (Strings{"2 first", "3 second"}));
}

TEST_F(Sequences, SignalOfAStoppedSequenceResumesNothing) {
    ObjectRef o = engine.createObject("o");
    auto* w = o.addComponent<Waiter>();
    w->startSequence(w->waitTwice());
    frames(1);
    o.setActive(false);
    frames(1);
    // The wait on the signal must have ended with the sequence, or this call would resume a
    // coroutine that was stopped.
    w->handedOver.fire();
    o.setActive(true);
    frames(1);
    EXPECT_TRUE(journal().empty());
}

// A wake kept from an earlier wait does not end a later one.
TEST_F(Sequences, StaleWakeDoesNotEndALaterWait) {
    ObjectRef o = engine.createObject("o");
    auto* w = o.addComponent<Waiter>();
    Wake first, second;
    w->startSequence([](Waiter& self, Wake& w1, Wake& w2) -> Sequence {
        co_await WaitFor{[&](Wake wake) { w1 = wake; }};
        self.log("one");
        co_await WaitFor{[&](Wake wake) { w2 = wake; }};
        self.log("two");
    }(*w, first, second));
    first();
    // By now the sequence waits for the second wake, and this repeated call of the first must not
    // count for it.
    first();
    EXPECT_EQ(journal(), (Strings{"0 one"}));
    second();
    EXPECT_EQ(journal(), (Strings{"0 one", "0 two"}));
}

// Children that finish at once hand back without growing the stack: a million of them in a row
// run in one frame, nested three deep, without a tail call anywhere.
TEST_F(Sequences, ChildrenThatFinishAtOnceHandOverInTheSameFrame) {
    ObjectRef o = engine.createObject("o");
    auto* s = o.addComponent<Stepper>();
    int done = 0;
    auto leaf = [](int& n) -> Sequence {
        ++n;
        co_return;
    };
    // Both inner lambdas have names so that their closures, and the captured leaf, outlive the
    // sequences made from them.
    auto middle = [&](int& n) -> Sequence { co_await leaf(n); };
    s->startSequence([](Stepper& self, int& n, auto& inner) -> Sequence {
        for (int i = 0; i < 1000000; ++i) co_await inner(n);
        self.log("all done");
    }(*s, done, middle));
    // No step has run: all the children finished within startSequence, hence frame 0 in the
    // journal.
    EXPECT_EQ(done, 1000000);
    EXPECT_EQ(journal(), (Strings{"0 all done"}));
}

}  // namespace
}  // namespace sh::test
