#include "effects/scrolling_background.h"

#include <functional>

#include "effects/effects_fixture.h"
#include "platform/engine/material.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"

namespace game {
namespace {

constexpr const char* kTex = "_MainTex";
const sh::Vec2 kSaved{0.3f, 0.4f};

// Two backgrounds sharing the material "sky", the two particle systems, the clock stepped by hand.
class ScrollTest : public EffectsTest {
  protected:
    ScrollTest() {
        sky().setTextureOffset(kTex, kSaved);
        obj.addComponent<sh::SpriteRenderer>()->material = "sky";
        other.addComponent<sh::SpriteRenderer>()->material = "sky";
        for (const char* n : {"collision", "partical1"})
            engine.createObject(n).addComponent<sh::ParticleSystem>()->loop = true;
    }
    ScrollingBackground* addScroller(float speed) {
        auto* s = obj.addComponent<ScrollingBackground>();
        s->speed = speed;
        return s;
    }
    sh::Material& sky() { return engine.service<sh::Materials>().get("sky"); }
    sh::Vec2 offset() { return sky().textureOffset(kTex); }

    sh::ObjectRef other = engine.createObject("other-sky");
};

struct OffsetCase {
    const char* name;
    float speed;
    double time;  // engine seconds when sampled
    float x;
};

class ScrollOffsetTest : public ScrollTest, public ::testing::WithParamInterface<OffsetCase> {};

// The offset follows the engine time alone, always in [0, 1), with y dropped.
TEST_P(ScrollOffsetTest, OffsetIsTimeTimesSpeedWrapped) {
    const OffsetCase& c = GetParam();
    addScroller(c.speed);
    run(c.time, c.time / 4);
    EXPECT_FLOAT_EQ(offset().x, c.x);
    EXPECT_EQ(offset().y, 0);
    EXPECT_GE(offset().x, 0);
    EXPECT_LT(offset().x, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ScrollOffsetTest,
    ::testing::Values(OffsetCase{"Forward", 0.25f, 1, 0.25f},
                      OffsetCase{"WrapsEveryUnit", 1.5f, 3, 0.5f},
                      OffsetCase{"NegativeWrapsIntoTheUnit", -0.25f, 1, 0.75f},
                      OffsetCase{"NegativePastWholeUnits", -1.75f, 2, 0.5f},
                      // Just below a whole unit would round to 1 in float: it is the next unit's 0.
                      OffsetCase{"NegativeHairBelowZero", -1e-9f, 1, 0},
                      // Zero holds the texture at (0, 0), not at the saved offset.
                      OffsetCase{"StoppedHoldsAtOrigin", 0, 1, 0}),
    CaseName{});

TEST_F(ScrollTest, LogsTheOffsetEveryFrame) {
    addScroller(0.25f);
    run(1, 0.5);
    EXPECT_EQ(engine.log().count("X1 :0.125"), 1u);
    EXPECT_EQ(engine.log().count("X1 :0.25"), 1u);
}

struct RestoreCase {
    const char* name;
    std::function<void(sh::ObjectRef, ScrollingBackground&)> end;
};

class ScrollRestoreTest : public ScrollTest, public ::testing::WithParamInterface<RestoreCase> {};

// Every renderer of the shared material scrolls, and gets the saved offset back, y included.
TEST_P(ScrollRestoreTest, EndingPutsTheSavedOffsetBack) {
    ScrollingBackground* s = addScroller(0.25f);
    run(1, 0.5);
    ASSERT_EQ(other.getComponent<sh::SpriteRenderer>()->sharedMaterial()->textureOffset(kTex),
              (sh::Vec2{0.25f, 0}));
    GetParam().end(obj, *s);
    engine.step(kFrame);
    EXPECT_EQ(offset(), kSaved);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ScrollRestoreTest,
    ::testing::Values(
        RestoreCase{"ComponentDisabled",
                    [](sh::ObjectRef, ScrollingBackground& s) { s.setEnabled(false); }},
        RestoreCase{"ObjectDeactivated",
                    [](sh::ObjectRef o, ScrollingBackground&) { o.setActive(false); }},
        RestoreCase{"ObjectDestroyed", [](sh::ObjectRef o, ScrollingBackground&) { o.destroy(); }}),
    CaseName{});

// Re-enabling goes on from the engine time, not from the saved offset.
TEST_F(ScrollTest, ReenabledFollowsTheClock) {
    ScrollingBackground* s = addScroller(0.25f);
    run(1, 0.5);
    s->setEnabled(false);
    run(1, 0.5);
    s->setEnabled(true);
    run(1, 0.5);
    EXPECT_FLOAT_EQ(offset().x, 0.75f);
}

// A background disabled before its creation step never read an offset, so it puts none back.
TEST_F(ScrollTest, DisabledBeforeCreationLeavesTheMaterialAlone) {
    ScrollingBackground* s = addScroller(0.25f);
    s->setEnabled(false);
    EXPECT_EQ(offset(), kSaved);
}

TEST_F(ScrollTest, StartsBothParticleSystemsAtOrderFifty) {
    addScroller(0.25f);
    engine.step(kFrame);
    for (const char* n : {"collision", "partical1"}) {
        const auto* p = engine.find(n).getComponent<sh::ParticleSystem>();
        EXPECT_TRUE(p->isPlaying()) << n;
        EXPECT_EQ(p->sortingOrder, 50) << n;
    }
}

TEST_F(ScrollTest, MissingPartsAreSceneFaultsAndScrollingGoesOn) {
    engine.find("partical1").destroyImmediate();
    addScroller(0.25f);
    run(1, 0.5);
    EXPECT_TRUE(engine.log().contains(
        "scene fault: bgScrollling on 'effect' finds no particle system 'partical1'"));
    EXPECT_TRUE(engine.find("collision").getComponent<sh::ParticleSystem>()->isPlaying());
    EXPECT_FLOAT_EQ(offset().x, 0.25f);

    sh::Engine bare({.echoLog = false});
    bare.createObject("plain").addComponent<ScrollingBackground>()->speed = 1;
    bare.step(kFrame);
    bare.step(kFrame);
    EXPECT_TRUE(bare.log().contains(
        "scene fault: bgScrollling on 'plain' has no sprite renderer with a material"));
}

}  // namespace
}  // namespace game
