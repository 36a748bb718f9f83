/*
 * Drives tweens with a real engine stepped by hand and checks where their targets stand at chosen
 * times. A tween advances inside engine.step(), first through its delay and then through its
 * duration; completion steps add a word to `journal`, which shows whether and in what order tweens
 * ended. Positions on the way are compared with a tolerance, end values exactly where rounding
 * allows, because a finished tween sets its target value itself.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"

namespace sh {
namespace {

constexpr double kFrame = 1.0 / 60;

bool logged(const Log& log, std::string_view part) {
    return std::any_of(log.lines().begin(), log.lines().end(),
                       [&](const LogLine& l) { return l.text.find(part) != l.text.npos; });
}

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public ::testing::Test {
  protected:
    // Steps whole frames of `frame` seconds, then the rest.
    void run(double seconds, double frame = kFrame) {
        // The 1e-9 keeps a division that lands just below a whole number from losing a frame: 0.7
        // / 0.1 is 6.999999999999999 in double and would be cut to 6.
        int frames = int(seconds / frame + 1e-9);
        for (int i = 0; i < frames; ++i) engine.step(frame);
        const double rest = seconds - frames * frame;
        if (rest > 1e-9) engine.step(rest);
    }

    Engine engine{{.echoLog = false}};
    ObjectRef obj = engine.createObject("item");
    std::vector<std::string> journal;
};

TEST_F(TweenTest, EachKindEndsExactlyOnItsTarget) {
    ObjectRef parent = engine.createObject("parent");
    parent.setPosition({1, 1, 0});
    obj.setParent(parent, false);
    // moveTo works in world space: with the parent at (1, 1) this target is (2.46, -2.65) locally.
    tween::moveTo(obj, {3.46f, -1.65f, 0}, 0.7).ease(Ease::OutBack);
    tween::scaleTo(obj, {1, 1, 0}, 0.7).delay(0.3);
    tween::localRotateBy(obj, {0, 0, 121}, 0.7);
    run(0.35);
    EXPECT_NE(obj.position(), (Vec3{3.46f, -1.65f, 0}));
    run(0.65);
    // The world position is worked out through the parent and may round, so it gets a tolerance;
    // the local values below must match exactly.
    expectNear(obj.position(), {3.46f, -1.65f, 0}, 1e-6f);
    EXPECT_EQ(obj.localScale(), (Vec3{1, 1, 0}));
    EXPECT_EQ(obj.localEulerAngles(), (Vec3{0, 0, 121}));
    EXPECT_EQ(tween::count(obj), 0);
}

TEST_F(TweenTest, StartValuesAreTakenWhenTheDelayEnds) {
    tween::localMoveTo(obj, {1, 0, 0}, 1).delay(0.5);
    run(0.25);
    obj.setLocalPosition({-1, 0, 0});  // moved during the delay
    run(0.25 + 0.5);
    // Half of the move from -1 to 1 is 0. A start value taken when the tween was made would give
    // 0.5.
    expectNear(obj.localPosition(), {0, 0, 0});
}

TEST_F(TweenTest, CompletionStepsRunInTheOrderTheTweensEnd) {
    ObjectRef other = engine.createObject("other");
    // Made in the order a, b, c but ending at 0.5, 0.4 and 0.2 s, so the journal shows the order
    // of ending.
    tween::localMoveTo(obj, {1, 0, 0}, 0.2).delay(0.3).onComplete([&] { journal.push_back("a"); });
    tween::scaleTo(other, {2, 2, 2}, 0.4).onComplete([&] { journal.push_back("b"); });
    tween::localMoveTo(other, {0, 1, 0}, 0.1).delay(0.1).onComplete([&] {
        journal.push_back("c");
    });
    run(0.45);
    EXPECT_EQ(journal, (std::vector<std::string>{"c", "b"}));
    run(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"c", "b", "a"}));
}

class Launcher : public ComponentOf<Launcher> {
  public:
    static constexpr const char* kTypeName = "Launcher";
    void start() override {
        madeAt = engine().clock().time;
        tween::moveTo(object(), {1, 0, 0}, 0.7).onComplete([this] {
            endedAt = engine().clock().time;
        });
    }
    // -1 until start() and the completion step have run; the test's check that madeAt is above 0
    // relies on it.
    double madeAt = -1, endedAt = -1;
};

// A tween made in a component's step starts with the next frame, so it lasts its full time
// (the dustbin's sound comes 0.7 s after the contact, not a frame early).
TEST_F(TweenTest, TweenMadeDuringAFrameLastsItsFullDuration) {
    run(0.5);
    auto* launcher = obj.addComponent<Launcher>();
    run(1);
    ASSERT_GT(launcher->madeAt, 0);
    EXPECT_NEAR(launcher->endedAt, launcher->madeAt + 0.7, 1e-9);
}

// Each link of a chain starts with the time its predecessor left over, so chains do not drift.
TEST_F(TweenTest, ChainedTweensHandDownLeftoverTime) {
    tween::localMoveTo(obj, {1, 0, 0}, 0.25).onComplete([&] {
        tween::localMoveTo(obj, {2, 0, 0}, 0.25).onComplete([&] {
            tween::localMoveTo(obj, {3, 0, 0}, 0.25).onComplete([&] { journal.push_back("done"); });
        });
    });
    run(0.7, 0.1);
    // Steps of 0.1 pass the first link's end at 0.25 by 0.05, which the second link starts with;
    // that one ends at 0.5, and the third has run 0.2 of its 0.25 s: 2 + 0.8. Without the leftover
    // the links would end at 0.3 and 0.6, and x would be 2.4.
    expectNear(obj.localPosition(), {2.8f, 0, 0});
    run(0.1, 0.1);
    EXPECT_EQ(obj.localPosition(), (Vec3{3, 0, 0}));
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, KillEndsTweensWhereTheyAreWithoutCompletion) {
    ObjectRef other = engine.createObject("other");
    tween::localMoveTo(obj, {1, 0, 0}, 1).onComplete([&] { journal.push_back("obj"); });
    tween::scaleTo(obj, {2, 2, 2}, 1).onComplete([&] { journal.push_back("obj"); });
    // Keeps the handle, so that one tween of `other` can be killed while its scale tween runs on
    // to completion.
    auto single =
        tween::localMoveTo(other, {0, 1, 0}, 1).onComplete([&] { journal.push_back("x"); });
    tween::scaleTo(other, {3, 3, 3}, 1).onComplete([&] { journal.push_back("other"); });
    run(0.5);
    tween::kill(obj);
    single.kill();
    EXPECT_FALSE(single.active());
    const Vec3 stoppedAt = obj.localPosition();
    run(1);
    EXPECT_EQ(obj.localPosition(), stoppedAt);
    EXPECT_EQ(journal, (std::vector<std::string>{"other"}));
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
    auto t = tween::moveTo(obj, {1, 0, 0}, 1).onComplete([&] { journal.push_back("done"); });
    auto fade = tween::colorTo(obj, {1, 1, 1, 1}, 1);
    obj.addComponent<SpriteRenderer>();
    run(0.5);
    obj.destroy();
    // Counted after destroy(), so only errors from the frames that follow would show.
    const size_t errors = engine.log().errorCount();
    run(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(t.active());
    EXPECT_FALSE(fade.active());
    EXPECT_EQ(engine.log().errorCount(), errors);
}

TEST_F(TweenTest, MissingObjectOrSpriteIsALoggedFault) {
    ObjectRef gone = engine.createObject("gone");
    gone.destroyImmediate();
    // A tween on a missing object still gives a handle that ease() and onComplete() can be called
    // on, but it is not active and its completion step never runs.
    auto t = tween::moveTo(gone, {1, 0, 0}, 1).ease(Ease::OutBack).onComplete([&] {
        journal.push_back("gone");
    });
    EXPECT_FALSE(t.active());
    EXPECT_TRUE(logged(engine.log(), "tween moveTo on missing object 'gone'"));
    tween::colorTo(obj, {1, 1, 1, 1}, 0.7).onComplete([&] { journal.push_back("fade"); });
    run(1);
    EXPECT_TRUE(logged(engine.log(), "colour tween on 'item', which has no SpriteRenderer"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, ColourFlashWithDelay) {
    auto* sprite = obj.addComponent<SpriteRenderer>();
    sprite->color = {0, 0, 0, 0};
    tween::colorTo(obj, {1, 1, 1, 1}, 0.7).delay(0.2).onComplete([&] { journal.push_back("lit"); });
    run(0.2);
    EXPECT_EQ(sprite->color, (Color{0, 0, 0, 0}));
    run(0.35);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4);
    run(0.35);
    EXPECT_EQ(sprite->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, LocalRotateToTurnsTheShortestWayAndEndsOnTheTarget) {
    struct Case {
        float from, to, halfway;
    };
    // 350 to 10 goes up 20 degrees through 360, 10 to 350 goes down 20 through 0, and 90 to 250
    // goes up 160 through 170.
    for (const Case c :
         {Case{121, 0, 60.5f}, Case{350, 10, 0}, Case{10, 350, 0}, Case{90, 250, 170}}) {
        obj.setLocalEulerAngles({0, 0, c.from});
        tween::localRotateTo(obj, {0, 0, c.to}, 0.5);
        run(0.25);
        const float z = obj.localEulerAngles().z;
        // remainder() compares the angles modulo 360, so 360 and 0 count as the same.
        EXPECT_NEAR(std::remainder(z - c.halfway, 360.0f), 0, 1e-3) << c.from << " to " << c.to;
        run(0.25);
        EXPECT_EQ(obj.localEulerAngles().z, c.to);
    }
}

TEST_F(TweenTest, LocalJumpPath) {
    // The dustbin's hop: from the bin's mouth to its bottom, 3 up, one jump, linear.
    struct Point {
        double at;
        Vec3 expected;
    };
    // Height is the straight line plus a parabola that peaks at 3. At a quarter of the time that
    // is 1.54 * 0.75 = 1.155 on the line and 4 * 3 * 0.25 * 0.75 = 2.25 on the arc.
    const Point path[] = {{0, {-0.65f, 1.54f, 0}},
                          {0.175, {-0.535f, 1.155f + 2.25f, 0}},
                          {0.35, {-0.42f, 0.77f + 3, 0}},
                          {0.7, {-0.19f, 0, 0}}};
    obj.setLocalPosition({-0.65f, 1.54f, 0});
    tween::localJump(obj, {-0.19f, 0, 0}, 3, 1, 0.7).onComplete([&] { journal.push_back("land"); });
    double now = 0;
    for (const Point& p : path) {
        // The first step has length 0 and must leave the item at its start.
        engine.step(p.at - now);
        now = p.at;
        expectNear(obj.localPosition(), p.expected);
    }
    EXPECT_EQ(obj.localPosition(), (Vec3{-0.19f, 0, 0}));
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, SeveralJumpsComeDownBetweenHops) {
    // Two hops of height 1 in 1 s: each takes 0.5 s and covers 2 in x, so y is 1 at 0.25 and 0.75
    // s and back to 0 at 0.5 s.
    tween::localJump(obj, {4, 0, 0}, 1, 2, 1);
    run(0.25, 0.25);
    expectNear(obj.localPosition(), {1, 1, 0});
    run(0.25, 0.25);
    expectNear(obj.localPosition(), {2, 0, 0});
    run(0.25, 0.25);
    expectNear(obj.localPosition(), {3, 1, 0});
}

}  // namespace
}  // namespace sh
