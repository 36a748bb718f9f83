#include "effects/pulse_effect.h"

#include "effects/effects_fixture.h"
#include "platform/paramtween/param_tween.h"

namespace game {
namespace {

struct PulseCase {
    sh::Vec3 scale;
    sh::Vec3 shrunk;  // after 0.7 s
};

class ScaleBtnPulseTest : public EffectsTest, public ::testing::WithParamInterface<PulseCase> {};

// 0.9 is a scale to reach, not a factor; z is left alone.
TEST_P(ScaleBtnPulseTest, SwingsBetweenOwnScaleAndNineTenths) {
    const PulseCase& c = GetParam();
    obj.setLocalScale(c.scale);
    obj.addComponent<PulseEffect>();
    engine.step(kFrame);
    run(0.7);
    EXPECT_EQ(obj.localScale(), c.shrunk);
    run(0.7);
    EXPECT_EQ(obj.localScale(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Effects, ScaleBtnPulseTest,
                         ::testing::Values(PulseCase{{1, 1, 1}, {0.9f, 0.9f, 1}},
                                           PulseCase{{2, 2, 2}, {0.9f, 0.9f, 2}},
                                           PulseCase{{0.5f, 0.6f, 0.7f}, {0.9f, 0.9f, 0.7f}}));

// The pulse belongs to the object: removing the component alone leaves it running.
TEST_F(EffectsTest, RemovedPulseEffectPulsesUntilTweensStop) {
    auto* effect = obj.addComponent<PulseEffect>();
    engine.step(kFrame);
    run(0.35);
    effect->destroy();
    run(0.35);
    EXPECT_EQ(obj.getComponent<PulseEffect>(), nullptr);
    EXPECT_EQ(obj.localScale(), (sh::Vec3{0.9f, 0.9f, 1}));

    sh::ptween::stop(obj);
    run(0.35);
    EXPECT_EQ(obj.localScale(), (sh::Vec3{0.9f, 0.9f, 1}));
    EXPECT_EQ(sh::ptween::count(obj), 0);
}

// Placed disabled, the pulse waits until the component is first enabled.
TEST_F(EffectsTest, DisabledPulseEffectStartsWhenEnabled) {
    auto* effect = obj.addComponent<PulseEffect>();
    effect->setEnabled(false);
    run(1);
    EXPECT_EQ(sh::ptween::count(obj), 0);
    effect->setEnabled(true);
    engine.step(kFrame);
    run(0.7);
    EXPECT_EQ(obj.localScale(), (sh::Vec3{0.9f, 0.9f, 1}));
}

}  // namespace
}  // namespace game
