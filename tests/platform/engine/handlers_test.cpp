/*
 * Checks calls to component handlers by name, at once through callHandler or later through invoke.
 * Recorder components write what they were asked to do into a shared journal, and the tests
 * compare that journal, the return values and the number of logged errors. Delayed calls fall due
 * only as the engine is stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "test_components.h"

namespace sh::test {
namespace {

using Strings = std::vector<std::string>;

class Handlers : public ::testing::Test {
  protected:
    void SetUp() override { journal().clear(); }
    Engine engine{quietConfig()};
};

TEST_F(Handlers, CalledByNameWithOrWithoutNumber) {
    ObjectRef o = engine.createObject("o");
    o.addComponent<Recorder>()->label = "a";
    o.addComponent<Recorder>()->label = "b";
    // Drops the entries that adding the components wrote, so that only the calls remain.
    journal().clear();
    EXPECT_TRUE(engine.callHandler(o, "ping"));
    EXPECT_TRUE(engine.callHandler(o, "take", 2));
    EXPECT_TRUE(engine.callHandler(o, "ping", 7));  // a number may go to a handler that takes none
    EXPECT_EQ(journal(), (Strings{"a:ping", "b:ping", "a:take 2", "b:take 2", "a:ping", "b:ping"}));
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(Handlers, UnknownNameOrMissingNumberIsTheScenesFault) {
    ObjectRef o = engine.createObject("o");
    o.addComponent<Recorder>();
    journal().clear();
    EXPECT_FALSE(engine.callHandler(o, "nope"));
    EXPECT_FALSE(engine.callHandler(o, "take"));  // needs a number
    EXPECT_FALSE(engine.callHandler(ObjectRef{}, "ping"));
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(engine.log().errorCount(), 3u);
}

TEST_F(Handlers, DelayedCallRunsOnceAfterItsTimeAndDiesWithItsOwner) {
    ObjectRef o = engine.createObject("o");
    auto* r = o.addComponent<Recorder>();
    ObjectRef gone = engine.createObject("gone");
    auto* g = gone.addComponent<Recorder>();
    g->label = "g";
    r->invoke("ping", 3.0);
    g->invoke("ping", 1.0);
    // Queued for the end of the first frame, long before the call of g falls due at 1 s.
    gone.destroy();
    const auto pings = [] { return std::count(journal().begin(), journal().end(), "r:ping"); };
    int frameOfCall = 0;
    // Runs 20 frames beyond the due one, so a second call soon after the first would be counted.
    for (int i = 1; i <= 200; ++i) {
        engine.step(1.0 / 60);
        if (pings() && !frameOfCall) frameOfCall = i;
    }
    EXPECT_EQ(frameOfCall, 180);  // 180 × 1/60 s, despite rounding in the summed time
    EXPECT_EQ(pings(), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "g:ping"), 0);
    EXPECT_EQ(engine.pendingInvokes(), 0u);
}

TEST_F(Handlers, DelayedCallOfUnknownNameIsLogged) {
    auto* r = engine.createObject("o").addComponent<Recorder>();
    r->invoke("LoadSceen", 0.1);
    // One second in all, ten times the delay: an error repeated at each step would be counted too.
    for (int i = 0; i < 10; ++i) engine.step(0.1);
    EXPECT_EQ(engine.log().errorCount(), 1u);
    r->invoke("ping", 1);
    r->cancelInvoke("ping");
    for (int i = 0; i < 20; ++i) engine.step(0.1);
    EXPECT_EQ(engine.log().count("r:ping"), 0u);
}

}  // namespace
}  // namespace sh::test
