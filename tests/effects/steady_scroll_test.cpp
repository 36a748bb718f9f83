/*
 * Checks how far an object drifts in two seconds for given speeds, directions and starting angles.
 * Each row sets the angle, attaches the component, runs the clock and compares the position.
 */
#include "effects/steady_scroll.h"

#include "effects/effects_fixture.h"

namespace game {
namespace {

struct DriftCase {
    const char* name;
    sh::Vec2 speed, direction;
    float zAngle;
    sh::Vec3 afterTwoSeconds;  // from the origin
};

class SteadyScrollTest : public EffectsTest, public ::testing::WithParamInterface<DriftCase> {};

// speed × direction per second along the object's own axes, for as long as it runs.
TEST_P(SteadyScrollTest, DriftsAtConstantVelocity) {
    const DriftCase& c = GetParam();
    obj.setLocalEulerAngles({0, 0, c.zAngle});
    auto* drift = obj.addComponent<SteadyScroll>();
    // A zero speed in the row means that the component keeps its own defaults.
    if (c.speed.x != 0 || c.speed.y != 0) {
        drift->speed = c.speed;
        drift->direction = c.direction;
    }
    run(2);
    const sh::Vec3 at = obj.position();
    EXPECT_NEAR(at.x, c.afterTwoSeconds.x, 1e-3);
    EXPECT_NEAR(at.y, c.afterTwoSeconds.y, 1e-3);
    EXPECT_NEAR(at.z, c.afterTwoSeconds.z, 1e-3);
}

// BothAxes gives 1 × 0.5 × 2 = 1 and 2 × -1 × 2 = -4. A quarter turn carries the default drift
// from -x to -y.
INSTANTIATE_TEST_SUITE_P(Effects, SteadyScrollTest,
                         ::testing::Values(DriftCase{"Defaults", {}, {}, 0, {-6, 0, 0}},
                                           DriftCase{"BothAxes", {1, 2}, {0.5f, -1}, 0, {1, -4, 0}},
                                           DriftCase{"AlongOwnAxes", {}, {}, 90, {0, -6, 0}}),
                         CaseName{});

}  // namespace
}  // namespace game
