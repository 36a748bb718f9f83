#include "rooms/bedroom/vacuum_cleaner_drag.h"

#include "rooms/bedroom/bedroom_file.h"

namespace game::test {
namespace {

// The floor close-up with the cleaner where the room's floor task brings it in.
class Vacuum : public BedroomFile {
  protected:
    void SetUp() override {
        open("floor_view", "vacuum", rest);
        cleaner = engine.find("vacuum");
        dust = engine.find("dust");
        ASSERT_EQ(room->vacuumCleaner, cleaner);
        drag = cleaner.addComponent<VacuumCleanerDrag>();
    }
    float dirt() const { return colorOf(floordirt).a; }
    // Moves the held cleaner back and forth by `stride` for `frames` frames.
    void scrub(int frames, float stride = 0.1f) {
        for (int i = 0; i < frames; ++i) moveTo({rest.x + ((i % 2) ? stride : 0.0f), rest.y, 0});
    }

    const sh::Vec3 rest{2.06f, -0.84f, 0};
    sh::ObjectRef cleaner, dust;
    VacuumCleanerDrag* drag = nullptr;
};
TEST_F(Vacuum, CleansIn143MovingFramesThenEndsOnTheNext) {
    press(rest);
    EXPECT_TRUE(playing(cleanersound));
    EXPECT_TRUE(playing(dust));
    int frames = 0;
    while (cleaner.getComponent<VacuumCleanerDrag>() && frames < 400) {
        moveTo({rest.x + (frames % 2 ? 0.1f : 0.0f), rest.y, 0});
        ++frames;
    }
    // 1 / 0.007 is about 142.9, so the 143rd rub takes alpha to 0 or below.
    EXPECT_EQ(logged("c"), 143u);
    EXPECT_EQ(logged("b"), 144u);  // the ending frame logs "b" only
    EXPECT_LE(dirt(), 0);
    // 144 sampled movements at about two frames each make roughly 288 frames.
    EXPECT_NEAR(frames, 290, 4);
    EXPECT_FALSE(cleaner.getComponent<sh::BoxCollider>());
    EXPECT_FALSE(playing(cleanersound));
    EXPECT_TRUE(room->floorVacuumed.fired());  // handed over to the bedroom's floor task
    release();
    press(cleaner.position());  // no longer reacts
    EXPECT_FALSE(playing(cleanersound));
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(Vacuum, StillOrClampedCleanerDoesNotClean) {
    press(rest);
    for (int i = 0; i < 10; ++i) moveTo(rest);
    EXPECT_EQ(logged("b"), 0u);
    EXPECT_EQ(dirt(), 1);

    moveTo({9, 9, 0});
    moveTo({9.5f, 9.5f, 0});  // the move is seen in this frame's sample
    EXPECT_EQ(cleaner.position(), (sh::Vec3{2.85f, 0.92f, 0}));
    const size_t cleaned = logged("c");
    EXPECT_EQ(cleaned, 1u);
    // The pointer moves on but the clamped cleaner stays in its corner: cleaning follows the
    // cleaner, not the pointer.
    for (int i = 0; i < 10; ++i) moveTo({9 + 0.1f * float(i), -9, 0});  // along the corner below
    EXPECT_EQ(cleaner.position(), (sh::Vec3{2.85f, -1.74f, 0}));
    EXPECT_EQ(logged("c"), cleaned + 1);  // one frame moved to the lower corner, then still
}

TEST_F(Vacuum, ReleaseGoesBackAndKeepsTheProgress) {
    press(rest);
    scrub(20);
    const float afterFirst = dirt();
    const size_t firstRubs = logged("c");
    EXPECT_GT(firstRubs, 5u);
    EXPECT_NEAR(afterFirst, 1 - float(firstRubs) * 0.007f, 1e-4f);
    release();
    EXPECT_EQ(cleaner.localPosition(), rest);
    EXPECT_FALSE(playing(cleanersound));
    EXPECT_FALSE(playing(dust));
    EXPECT_EQ(dirt(), afterFirst);

    press(rest);
    scrub(20);
    EXPECT_GT(logged("c"), firstRubs + 5);
    // The log count runs over both holds, so the dirt must match the sum of all rubs from full
    // alpha.
    EXPECT_NEAR(dirt(), 1 - float(logged("c")) * 0.007f, 1e-4f);
    // Pressing a second time must not change the position the cleaner goes back to.
    EXPECT_EQ(drag->restPosition(), rest);
}

// A steady scrub takes as long at any frame rate: each frame cleans as much as its length.
class VacuumAtRate : public Vacuum, public ::testing::WithParamInterface<int> {};

TEST_P(VacuumAtRate, CleansTheFloorInTheSameTimeAsAtSixtyFrames) {
    frameTime = 1.0 / GetParam();
    press(rest);
    int frames = 0;
    while (cleaner.getComponent<VacuumCleanerDrag>() && frames < 2000)
        moveTo({rest.x + (frames++ % 2 ? 0.1f : 0.0f), rest.y, 0});
    EXPECT_NEAR(frames * frameTime, 290 / 60.0, 2.5 / 30);
    EXPECT_TRUE(room->floorVacuumed.fired());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, VacuumAtRate, ::testing::Values(30, 60, 120));

}  // namespace
}  // namespace game::test
