/*
 * Runs a particle system inside a real engine, stepped at 60 frames a second, and looks at its
 * live particles after a known time. The tests follow a burst from play to its end, steady
 * emission until it is stopped, and the motion, colour and size of a single particle. Others cover
 * the engine's random numbers, starting on activation and the particle cap.
 */
#include "platform/engine/particle_system.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace {

class ParticleTest : public ::testing::Test {
  protected:
    sh::ParticleSystem* system() {
        auto* ps = engine.createObject("sparkles").addComponent<sh::ParticleSystem>();
        ps->object().setPosition({1, 2, 0});
        return ps;
    }
    // Adding 0.5 before the cut to int rounds to the nearest frame, so 0.3 s gives 18 steps even
    // if the product comes out just under 18.
    void seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.step(1.0 / 60);
    }
    sh::Engine engine{{.echoLog = false}};
};

TEST_F(ParticleTest, ABurstLivesItsLifetimeThenTheSystemStopsPlaying) {
    auto* ps = system();
    ps->burstCount = 12;
    ps->lifetime = 0.5f;
    ps->duration = 0.2f;
    EXPECT_FALSE(ps->isPlaying());
    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particles().size(), 12u);
    for (const auto& p : ps->particles()) EXPECT_EQ(p.position, (sh::Vec2{1, 2}));
    // Lifetimes fall between 0.375 and 0.5 s, so at 0.3 s the whole burst is alive and at 0.6 s it
    // is gone.
    seconds(0.3);
    EXPECT_TRUE(ps->isPlaying());  // emission is over, the particles still fly
    seconds(0.3);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, RateEmitsOverTimeLoopsUntilStoppedAndStoppedParticlesFadeOut) {
    auto* ps = system();
    ps->rate = 30;
    ps->loop = true;
    ps->lifetime = 10;
    ps->play();
    seconds(2);
    // 30 a second for 2 s makes 60, and none has died, as the shortest lifetime is 7.5 s.
    EXPECT_NEAR(double(ps->particles().size()), 60, 1);
    EXPECT_TRUE(ps->isPlaying());
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    const size_t alive = ps->particles().size();
    seconds(0.5);
    EXPECT_EQ(ps->particles().size(), alive);  // no new ones; the old ones live on
}

TEST_F(ParticleTest, GravityColourAndSizeFollowTheSettings) {
    auto* ps = system();
    ps->burstCount = 1;
    ps->speed = 0;
    ps->gravity = {0, -10};
    ps->lifetime = 4;  // each lifetime is lifetime × [0.75, 1]
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = {0, 0, 1, 0};
    ps->startSize = 1;
    ps->endSize = 0;
    ps->play();
    seconds(1);
    // The lifetime is at least 3 s, so after one second the particle still exists and front() is
    // valid.
    const sh::Particle& p = ps->particles().front();
    EXPECT_NEAR(p.position.y, 2 - 5, 0.2);  // y = y0 - g t² / 2
    EXPECT_FLOAT_EQ(p.position.x, 1);
    const float t = p.age / p.lifetime;
    EXPECT_NEAR(ps->colorOf(p).r, 1 - t, 1e-5);
    EXPECT_NEAR(ps->colorOf(p).b, t, 1e-5);
    EXPECT_NEAR(ps->sizeOf(p), 1 - t, 1e-5);
}

TEST_F(ParticleTest, ParticlesLeaveTheGamesRandomNumbersAlone) {
    // This engine runs no particles; equal draws from both show that emitting took nothing from
    // the shared generator.
    sh::Engine quiet{{.echoLog = false}};
    auto* ps = system();
    ps->burstCount = 50;
    ps->rate = 100;
    ps->play();
    seconds(1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(engine.random().range(1, 1000), quiet.random().range(1, 1000));
}

TEST_F(ParticleTest, PlayOnAwakeStartsWithTheObjectAndMaxParticlesCaps) {
    sh::ObjectRef o = engine.createObject("dust");
    // Made inactive before the component is added, so the settings below are in place when
    // activation starts it.
    o.setActive(false);
    auto* ps = o.addComponent<sh::ParticleSystem>();
    ps->playOnAwake = true;
    ps->burstCount = 500;
    ps->maxParticles = 40;
    EXPECT_FALSE(ps->isPlaying());
    o.setActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particles().size(), 40u);
}

}  // namespace
