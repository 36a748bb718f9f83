#include <functional>
#include <vector>

#include "effects/button_effect.h"
#include "effects/effects_fixture.h"
#include "effects/loop_rotate.h"
#include "effects/rotation.h"
#include "platform/paramtween/param_tween.h"

namespace game {
namespace {

struct Sample {
    double after;  // seconds since the creation frame
    float z;       // local z angle then
};

struct RotateCase {
    const char* name;
    std::function<void(sh::ObjectRef)> attach;
    float startZ;
    float zAfterCreation;  // the turn made before the tween
    std::vector<Sample> samples;
    bool endsByItself;
};

class RotateEffectsTest : public EffectsTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateEffectsTest, TurnsThenRunsItsTween) {
    const RotateCase& c = GetParam();
    obj.setLocalEulerAngles({0, 0, c.startZ});
    c.attach(obj);
    engine.step(kFrame);
    EXPECT_NEAR(obj.localEulerAngles().z, c.zAfterCreation, 1e-3);
    double at = 0;
    for (const Sample& s : c.samples) {
        run(s.after - at, 0.05);
        at = s.after;
        EXPECT_NEAR(obj.localEulerAngles().z, s.z, 0.05) << "at " << s.after << " s";
    }
    EXPECT_EQ(sh::ptween::count(obj) == 0, c.endsByItself);
}

template <class T>
void add(sh::ObjectRef o) {
    o.addComponent<T>();
}

const double kWobbleLeg = 10.0 / 45;

INSTANTIATE_TEST_SUITE_P(
    Effects, RotateEffectsTest,
    ::testing::Values(
        // +5 first, then -5 and back at 45 degrees a second.
        RotateCase{"ButtonEffectFromZero",
                   add<ButtonEffect>,
                   0,
                   5,
                   {{kWobbleLeg / 2, 0}, {kWobbleLeg, -5}, {2 * kWobbleLeg, 5}},
                   false},
        // The turn is relative, the target absolute: from 35 it swings to -5.
        RotateCase{"ButtonEffectFromThirty",
                   add<ButtonEffect>,
                   30,
                   35,
                   {{40.0 / 45, -5}, {40.0 / 45 + kWobbleLeg, 5}},
                   false},
        // -1080 is corrected to -720: two turns in 16 s, then from the start again.
        RotateCase{"LoopRotate", add<LoopRotate>, 0, 0, {{8, -360}, {12, -540}, {20, -180}}, false},
        // From +5 to -14640: one run of 14645 degrees at 20 a second, then it ends.
        RotateCase{"Rotation", add<Rotation>, 0, 5, {{366.125, -7317.5}, {740, -14640}}, true}),
    CaseName{});

}  // namespace
}  // namespace game
