#include "effects/slide_effect.h"

#include "effects/effects_fixture.h"

namespace game {
namespace {

TEST_F(EffectsTest, SlideIsDoneUntilOneRuns) {
    EXPECT_TRUE(SlideEffect::isSlideEffectDone(engine));
    obj.addComponent<SlideEffect>();
    run(2);
    EXPECT_TRUE(SlideEffect::isSlideEffectDone(engine));
    EXPECT_NE(obj.getComponent<SlideEffect>(), nullptr);
}

// 0.5 s wait, a 0.5 s turn at 180 degrees a second, and the first slide removed after 1 s more.
TEST_F(EffectsTest, SlideTurnsReportsAndRemovesTheFirstSlide) {
    auto* first = obj.addComponent<SlideEffect>();
    auto* second = obj.addComponent<SlideEffect>(90.0f, 1.0f, 180.0f, "z");
    second->slide();
    EXPECT_FALSE(SlideEffect::isSlideEffectDone(engine));
    run(0.5);
    EXPECT_NEAR(obj.localEulerAngles().z, 0, 1e-3);
    run(0.6);
    EXPECT_NEAR(obj.localEulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(SlideEffect::isSlideEffectDone(engine));
    run(0.5);
    EXPECT_EQ(obj.getComponent<SlideEffect>(), second);
    EXPECT_NE(first, second);
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

}  // namespace
}  // namespace game
