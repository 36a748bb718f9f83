/*
 * Checks that a blinking sprite starts transparent and then flips its alpha after waits drawn from
 * the engine's random numbers. The fixture seeds an engine and attaches the effect to a star; the
 * tests step it frame by frame and read the sprite's colour. A zero wait, deactivation and a
 * missing sprite are covered as well.
 */
#include "effects/blink_effect.h"

#include <vector>

#include "effects/effects_fixture.h"
#include "platform/sprites/sprite.h"

namespace game {
namespace {

constexpr uint64_t kSeedFirstDrawZero = 15115159;  // its first value() is exactly 0

class BlinkTest : public ::testing::Test {
  protected:
    explicit BlinkTest(uint64_t seed = 1) : engine({.seed = seed, .echoLog = false}) {
        sprite = star.addComponent<sh::Sprite>();
        star.addComponent<BlinkEffect>();
    }
    bool visible() const { return sprite->color().a == 1; }

    // Must stay declared before star, whose initialiser creates the object in this engine.
    sh::Engine engine;
    sh::ObjectRef star = engine.createObject("star");
    sh::Sprite* sprite = nullptr;
};

// The phases last the engine's draws, in order, each seen within one frame.
TEST_F(BlinkTest, AlternatesForTheWaitsDrawn) {
    // Seeded like the fixture's default engine, so it yields the same waits, provided that nothing
    // else draws from the engine first.
    sh::Random same(1);
    engine.step(kFrame);
    ASSERT_EQ(sprite->color(), (sh::Color{1, 1, 1, 0}));
    double phaseStart = engine.clock().time;
    // Holds the visibility of the phase now running; the inner loop steps until the sprite leaves
    // it.
    bool wantVisible = false;
    for (int phase = 0; phase < 8; ++phase) {
        const double wait = same.value();
        for (int f = 0; visible() == wantVisible && f < 120; ++f) engine.step(kFrame);
        // A flip shows only on a frame boundary: a 0.51 s wait is seen at frame 31, about 0.007 s
        // late. Restarting phaseStart from the observed time keeps such delays from adding up.
        EXPECT_NEAR(engine.clock().time - phaseStart, wait, kFrame + 1e-9) << "phase " << phase;
        EXPECT_EQ(sprite->color(), (sh::Color{1, 1, 1, wantVisible ? 0.0f : 1.0f}));
        phaseStart = engine.clock().time;
        wantVisible = !wantVisible;
    }
}

class BlinkZeroWaitTest : public BlinkTest {
  protected:
    BlinkZeroWaitTest() : BlinkTest(kSeedFirstDrawZero) {}
};

TEST_F(BlinkZeroWaitTest, ZeroWaitShowsInTheNextFrame) {
    // Guards the premise: with another generator this seed might not draw zero, and the test would
    // prove nothing.
    ASSERT_EQ(sh::Random(kSeedFirstDrawZero).value(), 0.0f);
    engine.step(kFrame);
    EXPECT_FALSE(visible());
    engine.step(kFrame);
    EXPECT_TRUE(visible());
}

// Deactivation ends the cycle in its phase; activating again does not restart it.
TEST_F(BlinkTest, DeactivationStopsForGood) {
    engine.step(kFrame);
    star.setActive(false);
    for (int i = 0; i < 120; ++i) engine.step(kFrame);
    star.setActive(true);
    // Four seconds of frames after reactivation, so a restarted cycle would have time to show the
    // star.
    for (int i = 0; i < 240; ++i) {
        engine.step(kFrame);
        ASSERT_FALSE(visible()) << "frame " << i;
    }
}

TEST(BlinkFaultTest, NoSpriteIsASceneFault) {
    sh::Engine engine({.echoLog = false});
    engine.createObject("star").addComponent<BlinkEffect>();
    engine.step(kFrame);
    engine.step(kFrame);
    EXPECT_TRUE(engine.log().contains("scene fault: BlinkEffect on 'star' has no Sprite"));
}

}  // namespace
}  // namespace game
