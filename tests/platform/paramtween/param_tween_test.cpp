#include "platform/paramtween/param_tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/engine.h"

namespace sh {
namespace {

constexpr double kFrame = 1.0 / 60;

size_t loggedCount(const Log& log, std::string_view part) {
    return size_t(std::count_if(log.lines().begin(), log.lines().end(), [&](const LogLine& l) {
        return l.text.find(part) != l.text.npos;
    }));
}

// Records the game time of each call of its handler "arrived".
class Listener : public ComponentOf<Listener> {
  public:
    static constexpr const char* kTypeName = "Listener";
    static void handlers(HandlerTable<Listener>& h) { h.add("arrived", &Listener::arrived); }
    void arrived() { calls.push_back(engine().clock().time); }
    std::vector<double> calls;
};

// The scale pulse of draggable items, started in its creation step.
class Pulse : public ComponentOf<Pulse> {
  public:
    static constexpr const char* kTypeName = "Pulse";
    void start() override {
        ptween::scaleTo(object(), {{"x", 0.9},
                                   {"y", 0.9},
                                   {"time", 0.7},
                                   {"easetype", "OutSine"},
                                   {"loopType", "pingPong"}});
    }
};

// Does what it is given when its handler "arrived" is called.
class Meddler : public ComponentOf<Meddler> {
  public:
    static constexpr const char* kTypeName = "Meddler";
    static void handlers(HandlerTable<Meddler>& h) { h.add("arrived", &Meddler::arrived); }
    void arrived() { action(); }
    std::function<void()> action;
};

class ParamTweenTest : public ::testing::Test {
  protected:
    // Steps whole frames of `frame` seconds, then the rest.
    void run(double seconds, double frame = kFrame) {
        const int frames = int(seconds / frame + 1e-9);
        for (int i = 0; i < frames; ++i) engine.step(frame);
        const double rest = seconds - frames * frame;
        if (rest > 1e-9) engine.step(rest);
    }
    float angle() const { return obj.localEulerAngles().z; }

    Engine engine{{.echoLog = false}};
    ObjectRef obj = engine.createObject("button");
};

// The wobbling button: turned +5 first, then swinging to -5 and back at 45 degrees a second.
TEST_F(ParamTweenTest, WobbleSwingsTenDegreesEachWay) {
    obj.setLocalEulerAngles({0, 0, 5});
    ptween::rotateTo(
        obj, {{"z", -5.0}, {"loopType", "pingPong"}, {"speed", 45.0}, {"easeType", "Linear"}});
    const double leg = 10.0 / 45;  // about 0.22 s
    for (int i = 0; i < 3; ++i) {
        run(leg / 2);
        EXPECT_NEAR(angle(), 0, 1e-3);
        run(leg / 2);
        EXPECT_NEAR(angle(), i % 2 == 0 ? -5 : 5, 1e-3);
    }
}

// -1080 from 0 is corrected once by a full turn: two turns in 16 s, then back to the start.
TEST_F(ParamTweenTest, LoopRotationAimsAtMinus720) {
    ptween::rotateTo(
        obj, {{"z", -1080.0}, {"loopType", "loop"}, {"speed", 45.0}, {"easeType", "Linear"}});
    run(8, 0.5);
    EXPECT_NEAR(angle(), -360, 1e-2);
    run(12, 0.5);
    EXPECT_NEAR(angle(), -180, 1e-2);
    run(16 + 11, 0.5);
    EXPECT_NEAR(angle(), -675, 1e-2);
    EXPECT_EQ(ptween::count(obj), 1);
}

// From +5 to -15000 + 360: a single run of 14645 degrees at 20 a second, then it ends.
TEST_F(ParamTweenTest, LongRotationRunsOnceThenEnds) {
    obj.setLocalEulerAngles({0, 0, 5});
    ptween::rotateTo(obj, {{"z", -15000.0}, {"speed", 20.0}, {"easeType", "Linear"}});
    const double duration = 14645.0 / 20;  // 732.25 s
    run(duration / 2, 0.25);
    EXPECT_NEAR(angle(), 5 - 14645.0f / 2, 1e-2);
    run(duration / 2 - 0.25, 0.25);
    EXPECT_EQ(ptween::count(obj), 1);
    run(0.25, 0.25);
    EXPECT_EQ(angle(), -14640);
    EXPECT_EQ(ptween::count(obj), 0);
}

TEST_F(ParamTweenTest, RotateStartsFromAnglesTakenInAFullTurn) {
    struct Case {
        float start, target, end;
    };
    // start in [0, 360) after wrapping; the target is corrected when more than 180 away.
    for (const Case c : {Case{-10, 10, 370}, Case{10, 350, -10}, Case{720, 90, 90},
                         Case{0, 180, 180}, Case{0, 181, -179}}) {
        obj.setLocalEulerAngles({0, 0, c.start});
        ptween::rotateTo(obj, {{"z", c.target}, {"time", 0.5}});
        run(0.5);
        EXPECT_FLOAT_EQ(angle(), c.end) << c.start << " to " << c.target;
    }
}

// The breathing arrow names only "x": 0.02 at 0.1 a second is 0.2 s each way; y and z stay.
TEST_F(ParamTweenTest, BreathingChangesOnlyXInAFifthOfASecond) {
    obj.setLocalScale({1, 2, 3});
    ptween::scaleTo(
        obj, {{"x", 0.98}, {"loopType", "pingPong"}, {"speed", 0.1}, {"easeType", "Linear"}});
    run(0.1);
    EXPECT_NEAR(obj.localScale().x, 0.99f, 1e-5);
    run(0.1);
    EXPECT_NEAR(obj.localScale().x, 0.98f, 1e-5);
    run(0.2);
    EXPECT_NEAR(obj.localScale().x, 1.0f, 1e-5);
    EXPECT_EQ(obj.localScale().y, 2);
    EXPECT_EQ(obj.localScale().z, 3);
}

// The pulse swings between the object's own scale and the absolute 0.9, leg after leg, without
// drifting; the way back retraces the way out.
TEST_F(ParamTweenTest, PingPongKeepsTimeOverManyCycles) {
    obj.setLocalScale({1.2f, 1.2f, 1.5f});
    obj.addComponent<Pulse>();
    engine.step(kFrame);  // the pulse's creation step
    const float mid = 1.2f - 0.3f * std::sin(3.14159265f / 4);
    for (int leg = 0; leg < 8; ++leg) {
        run(0.35);
        EXPECT_NEAR(obj.localScale().x, mid, 1e-4) << "leg " << leg;
        run(0.35);
        EXPECT_NEAR(obj.localScale().x, leg % 2 == 0 ? 0.9f : 1.2f, 1e-4) << "leg " << leg;
        EXPECT_EQ(obj.localScale().x, obj.localScale().y);
    }
    EXPECT_EQ(obj.localScale().z, 1.5f);
}

// Frames longer than a run: the time past each arrival goes into the next run.
TEST_F(ParamTweenTest, LoopHandsLeftoverTimeToTheNextRun) {
    auto* listener = obj.addComponent<Listener>();
    ptween::moveTo(obj, {{"x", 1}, {"time", 1}, {"loopType", "loop"}, {"oncomplete", "arrived"}});
    run(3.5, 0.35);
    EXPECT_NEAR(obj.position().x, 0.5f, 1e-4);
    EXPECT_EQ(listener->calls.size(), 3u);
    run(1.5, 1.5);  // one frame across an arrival
    EXPECT_NEAR(obj.position().x, 0.0f, 1e-4);
    EXPECT_EQ(listener->calls.size(), 5u);
}

TEST_F(ParamTweenTest, OnCompleteIsCalledByNameOnItsTarget) {
    auto* own = obj.addComponent<Listener>();
    ObjectRef dialog = engine.createObject("dialog");
    auto* other = dialog.addComponent<Listener>();
    ptween::moveTo(obj, {{"position", Vec3{1, 0, 0}}, {"time", 0.3}, {"oncomplete", "arrived"}});
    ptween::moveTo(dialog, {{"position", Vec3{20, 0, 0}},
                            {"time", 0.3},
                            {"oncomplete", ""},
                            {"oncompletetarget", dialog}});
    ptween::scaleTo(
        dialog, {{"x", 2}, {"time", 0.5}, {"onComplete", "arrived"}, {"onCompleteTarget", obj}});
    run(0.3);
    ASSERT_EQ(own->calls.size(), 1u);
    EXPECT_NEAR(own->calls[0], 0.3, 1e-9);
    EXPECT_EQ(obj.position(), (Vec3{1, 0, 0}));
    run(0.2);
    EXPECT_EQ(own->calls.size(), 2u);
    EXPECT_TRUE(other->calls.empty());
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(ParamTweenTest, PauseKeepsProgressAndStopEndsWithoutCompletion) {
    auto* listener = obj.addComponent<Listener>();
    ObjectRef other = engine.createObject("other");
    ptween::moveTo(obj, {{"x", 1}, {"time", 1}, {"oncomplete", "arrived"}});
    ptween::scaleTo(obj, {{"x", 2}, {"time", 1}, {"delay", 0.5}});
    ptween::moveTo(other, {{"x", 1}, {"time", 1}});
    run(0.25);
    ptween::pause(obj);
    run(1);
    EXPECT_NEAR(obj.position().x, 0.25f, 1e-4);
    EXPECT_EQ(obj.localScale().x, 1);
    EXPECT_EQ(other.position().x, 1);
    ptween::resume(obj);
    run(0.5);
    EXPECT_NEAR(obj.position().x, 0.75f, 1e-4);
    EXPECT_NEAR(obj.localScale().x, 1.25f, 1e-4);
    ptween::stop(obj);
    run(1);
    EXPECT_NEAR(obj.position().x, 0.75f, 1e-4);
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_EQ(ptween::count(obj), 0);
}

TEST_F(ParamTweenTest, TweensBelongToTheObjectNotToTheComponent) {
    auto* pulse = obj.addComponent<Pulse>();
    run(0.35);
    pulse->destroy();
    run(0.35);
    EXPECT_NEAR(obj.localScale().x, 0.9f, 1e-3);  // still pulsing
    ptween::stop(obj);
    run(0.35);
    EXPECT_NEAR(obj.localScale().x, 0.9f, 1e-3);
}

TEST_F(ParamTweenTest, DestroyedTargetEndsQuietly) {
    ObjectRef host = engine.createObject("host");
    auto* listener = host.addComponent<Listener>();
    ptween::moveTo(obj,
                   {{"x", 1}, {"time", 1}, {"oncomplete", "arrived"}, {"oncompletetarget", host}});
    run(0.5);
    obj.destroy();
    run(1);
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

// A speed over no distance makes a run of no time: it arrives at once and never spins in place.
TEST_F(ParamTweenTest, SpeedOverNoDistanceArrivesAtOnce) {
    auto* listener = obj.addComponent<Listener>();
    ptween::rotateTo(obj, {{"z", 0}, {"speed", 45}, {"oncomplete", "arrived"}});
    ObjectRef still = engine.createObject("still");
    ptween::scaleTo(still, {{"x", 1}, {"speed", 1}, {"loopType", "pingPong"}});
    engine.step(kFrame);
    EXPECT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(ptween::count(obj), 0);
    EXPECT_EQ(still.localScale(), (Vec3{1, 1, 1}));
}

// The exit dialog: a new move replaces the effect of one still running.
TEST_F(ParamTweenTest, NewerMoveWinsOverOneStillRunning) {
    obj.setPosition({20, 0, 0});
    ptween::moveTo(obj, {{"position", Vec3{0, 0, 0}},
                         {"easeType", "OutQuad"},
                         {"time", 0.3},
                         {"oncomplete", ""},
                         {"oncompletetarget", obj}});
    run(0.2);
    ptween::moveTo(obj, {{"position", Vec3{20, 0, 0}},
                         {"easeType", "OutQuad"},
                         {"time", 0.3},
                         {"oncomplete", ""},
                         {"oncompletetarget", obj}});
    run(0.3);
    EXPECT_EQ(obj.position(), (Vec3{20, 0, 0}));
}

// A completion handler that reaches a tween later in the same frame's pass: that tween's step
// sees what the handler did.
TEST_F(ParamTweenTest, HandlerActsOnALaterTweenInTheSamePass) {
    struct Case {
        const char* name;
        std::function<void(ObjectRef)> act;
        bool pausedFirst;
        std::optional<Vec3> scale;  // of the later tween's object after the arrival; none: gone
        int count;                  // its tweens then
        size_t arrivals;            // of the later tween, 40 frames on
    };
    // The first arrives in frame 30; the later tween has taken 29 steps by then.
    const float x29 = float(1 + 29 * kFrame), x30 = float(1 + 30 * kFrame);
    const Case cases[] = {
        {"stop", [](ObjectRef o) { ptween::stop(o); }, false, Vec3{x29, 1, 1}, 0, 0},
        {"pause", [](ObjectRef o) { ptween::pause(o); }, false, Vec3{x29, 1, 1}, 1, 0},
        {"resume", [](ObjectRef o) { ptween::resume(o); }, true, Vec3{float(1 + kFrame), 1, 1}, 1,
         0},
        {"set its scale",
         [](ObjectRef o) {
             o.setLocalScale({5, 5, 5});
         },
         false, Vec3{x30, 5, 5}, 1, 1},
        {"destroy at the frame's end", [](ObjectRef o) { o.destroy(); }, false, std::nullopt, 0, 0},
        {"destroy at once", [](ObjectRef o) { o.destroyImmediate(); }, false, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        Engine e({.echoLog = false});
        ObjectRef first = e.createObject("first"), later = e.createObject("later");
        first.addComponent<Meddler>()->action = [&] { c.act(later); };
        auto* watcher = e.createObject("watcher").addComponent<Listener>();
        ptween::moveTo(first, {{"x", 1}, {"time", 30 * kFrame}, {"oncomplete", "arrived"}});
        ptween::scaleTo(later, {{"x", 2},
                                {"time", 1},
                                {"oncomplete", "arrived"},
                                {"oncompletetarget", watcher->object()}});
        ptween::scaleTo(first, {{"x", 2}, {"time", 1}});  // after both, and unaffected
        if (c.pausedFirst) ptween::pause(later);
        for (int frame = 0; frame < 30; ++frame) e.step(kFrame);
        ASSERT_EQ(first.position().x, 1) << c.name;
        EXPECT_NEAR(first.localScale().x, x30, 1e-5) << c.name;
        EXPECT_EQ(later.alive(), c.scale.has_value()) << c.name;
        if (c.scale) {
            EXPECT_NEAR(later.localScale().x, c.scale->x, 1e-5) << c.name;
            EXPECT_EQ(later.localScale().y, c.scale->y) << c.name;
        }
        EXPECT_EQ(ptween::count(later), c.count) << c.name;
        for (int frame = 0; frame < 40; ++frame) e.step(kFrame);
        EXPECT_EQ(watcher->calls.size(), c.arrivals) << c.name;
        EXPECT_EQ(e.log().errorCount(), 0u) << c.name;
    }
}

// Many tweens of mixed eases and lengths in one engine step exactly as each does alone.
TEST_F(ParamTweenTest, ManyTweensStepAsEachDoesAlone) {
    constexpr int kTweens = 150;
    auto start = [](ObjectRef o, int i) {
        const bool pulse = i % 5 != 0;
        ptween::scaleTo(o, {{"x", 0.9},
                            {"y", 0.8},
                            {"time", 0.2 + 0.01 * i},
                            {"easetype", pulse   ? "OutSine"
                                         : i % 2 ? "OutBack"
                                                 : "InOutQuad"},
                            {"loopType", pulse ? "pingPong" : "loop"}});
    };
    Engine together({.echoLog = false});
    std::vector<ObjectRef> many;
    std::vector<std::unique_ptr<Engine>> alone;
    std::vector<ObjectRef> single;
    for (int i = 0; i < kTweens; ++i) {
        many.push_back(together.createObject("item"));
        start(many.back(), i);
        alone.push_back(std::make_unique<Engine>(EngineConfig{.echoLog = false}));
        single.push_back(alone.back()->createObject("item"));
        start(single.back(), i);
    }
    for (int frame = 0; frame < 90; ++frame) {
        together.step(kFrame);
        for (int i = 0; i < kTweens; ++i) {
            alone[i]->step(kFrame);
            const Vec3 a = many[i].localScale(), b = single[i].localScale();
            ASSERT_EQ(std::bit_cast<uint32_t>(a.x), std::bit_cast<uint32_t>(b.x))
                << "tween " << i << ", frame " << frame;
            ASSERT_EQ(std::bit_cast<uint32_t>(a.y), std::bit_cast<uint32_t>(b.y))
                << "tween " << i << ", frame " << frame;
        }
    }
}

TEST_F(ParamTweenTest, MissingObjectIsALoggedFault) {
    ObjectRef gone = engine.createObject("gone");
    gone.destroyImmediate();
    ptween::moveTo(gone, {{"x", 1}});
    ptween::pause(gone);
    EXPECT_EQ(loggedCount(engine.log(), "on missing object 'gone'"), 2u);
    EXPECT_EQ(ptween::count(gone), 0);
}

}  // namespace
}  // namespace sh
