#include <functional>

#include "effects/arrow_effect.h"
#include "effects/down_arrow_effect.h"
#include "effects/effects_fixture.h"
#include "effects/left_arrow_effect.h"

namespace game {
namespace {

void expectNear(sh::Vec3 got, sh::Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

struct BobCase {
    const char* name;
    std::function<void(sh::ObjectRef)> attach;
    sh::Vec3 target;  // from a creation position of (1, 2, 3)
};

class ArrowBobTest : public EffectsTest, public ::testing::WithParamInterface<BobCase> {};

// The target is fixed at creation, at depth 0, and moving the object later does not move it.
TEST_P(ArrowBobTest, BobsTowardTargetFixedAtCreation) {
    obj.setPosition({1, 2, 3});
    GetParam().attach(obj);
    engine.step(kFrame);
    obj.setPosition({5, 5, 5});
    run(0.5);
    expectNear(obj.position(), GetParam().target);
    run(0.5);
    expectNear(obj.position(), {5, 5, 5});
    run(0.5);
    expectNear(obj.position(), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ArrowBobTest,
    ::testing::Values(
        BobCase{"Down", [](sh::ObjectRef o) { o.addComponent<DownArrowEffect>(); }, {1, 1.8f, 0}},
        BobCase{"Left", [](sh::ObjectRef o) { o.addComponent<LeftArrowEffect>(); }, {1.2f, 2, 0}}),
    CaseName{});

// Only x breathes: 0.02 at 0.1 a second is 0.2 s each way.
TEST_F(EffectsTest, ArrowEffectBreathesOnlyX) {
    obj.addComponent<ArrowEffect>();
    engine.step(kFrame);
    run(0.1);
    expectNear(obj.localScale(), {0.99f, 1, 1});
    run(0.1);
    expectNear(obj.localScale(), {0.98f, 1, 1});
    run(0.2);
    expectNear(obj.localScale(), {1, 1, 1});
}

}  // namespace
}  // namespace game
