/*
 * Runs one machine sequence on a bare scene and checks its sound and rotations just before and
 * just after its set time, with a flag raised once the awaited run returns.
 */
#include "rooms/common/machine_run.h"

#include "rooms/common/room_scene.h"

namespace game::test {
namespace {

class Machine : public RoomScene {
  protected:
    sh::ObjectRef body = sprite("machine", {});
    sh::ObjectRef drum = sprite("drum", {}, {}, "Untagged", body);
    sh::ObjectRef hum = sound("drumhum", "hum", true);
    bool over = false;

    sh::Sequence wash(MachineRun run) {
        co_await runMachine(run);
        over = true;
    }
    void start(MachineRun run) {
        // The particle system serves here only as the component that starts the sequence.
        body.addComponent<sh::ParticleSystem>()->startSequence(wash(run));
    }
};

// Three seconds of humming, the drum turning and the body rocking, then both at rest.
TEST_F(Machine, HumsSpinsAndWobblesForItsSecondsThenStandsStill) {
    start({.drum = drum, .body = body, .hum = hum, .seconds = 3});
    EXPECT_TRUE(playing(hum));
    float widest = 0;
    // At 60 frames a second the run lasts 180 frames; stopping at 178 keeps it unfinished, and the
    // 6 frames stepped afterwards carry it past the end.
    for (int i = 0; i < 60 * 3 - 2; ++i) {
        step();
        widest = std::max(widest, std::abs(body.localEulerAngles().z));
    }
    EXPECT_FALSE(over);
    EXPECT_TRUE(playing(hum));
    EXPECT_GT(widest, 2.0f);
    EXPECT_LE(widest, 3.0f);
    EXPECT_NE(drum.localEulerAngles().z, 0);
    seconds(0.1);
    EXPECT_TRUE(over);
    EXPECT_FALSE(playing(hum));
    EXPECT_EQ(body.localEulerAngles().z, 0);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

}  // namespace
}  // namespace game::test
