/*
 * Checks how a drag tells that its object moved and where it goes: an offset taken at the press is
 * added to each later pointer point. The movement flag and last sample belong to the caller, which
 * passes both back in every frame.
 */
#include "rooms/common/drag_motion.h"

#include <vector>

#include "rooms/common/room_scene.h"

namespace game::test {
namespace {

// The flag is 0 only in frames in which the position changed since the last sample.
TEST(MovementFlag, EverySecondFrameOfASteadyMoveAndNeverWhenStill) {
    struct Case {
        const char* what;
        std::vector<float> xs;
        std::vector<bool> moved;
    };
    const Case cases[] = {
        {"steady move", {0, 1, 2, 3, 4, 5}, {false, true, false, true, false, true}},
        {"held still", {1, 1, 1, 1}, {false, false, false, false}},
        {"moves then stops", {0, 1, 2, 2, 2}, {false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        // Fresh for each case. A call with a at 0 only takes a sample, so x of 0, 1, 2, 3 gives
        // false, true, false, true.
        int32_t a = 0;
        sh::Vec3 cpos;
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_EQ(sampleMovement(a, cpos, {c.xs[i], 0, 0}), c.moved[i])
                << c.what << " frame " << i;
    }
}

TEST(MovementFlag, KeepsWhatItLastHeld) {
    int32_t a = 1;
    sh::Vec3 cpos{3, 3, 0};
    EXPECT_TRUE(sampleMovement(a, cpos, {0, 0, 0}));  // a later press starts from the old sample
    EXPECT_EQ(a, 0);
}

using PointerWorld = RoomScene;

TEST_F(PointerWorld, GripKeepsTheOffsetAndFlattensDepth) {
    input().pointerPressed(screen({1, 2, 0}));
    step();
    // The object is 0.5 right of and 0.25 below the press at (1, 2), so a pointer at (-2, 0) gives
    // the target (-1.5, -0.25).
    const sh::Vec3 offset = gripOffset(engine, {1.5f, 1.75f, 0}, 0);
    input().pointerMoved(screen({-2, 0, 0}));
    step();
    const auto target = dragTarget(engine, offset, 0);
    ASSERT_TRUE(target);
    EXPECT_NEAR(target->x, -1.5f, 1e-3f);
    EXPECT_NEAR(target->y, -0.25f, 1e-3f);
    EXPECT_EQ(target->z, 0);
}

TEST_F(PointerWorld, NoCameraIsTheScenesFault) {
    engine.find("Main Camera").destroyImmediate();
    EXPECT_FALSE(dragTarget(engine, {}, 0));
    EXPECT_EQ(gripOffset(engine, {4, 4, 0}, 0), sh::Vec3{});
    EXPECT_EQ(engine.log().errorCount(), 2u);
}

}  // namespace
}  // namespace game::test
