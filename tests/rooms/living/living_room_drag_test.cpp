/*
 * Drives the drag component directly on the discs, the spray bottle and the wiper, without going
 * through the room's tasks. A fixture opens the close-ups in the scene data and switches the
 * room's object off, so flags set by the tools stay readable and start no follow-up stage. Tests
 * attach the component, press, move the held pointer frame by frame, and read colours, layers,
 * sounds and flags. Spraying and wiping share the two window patches: spraying raises the alpha of
 * a patch's foam child, and wiping lowers it together with the patch's own.
 */
#include "rooms/living/living_room_drag.h"

#include "platform/engine/animator.h"
#include "platform/paramtween/param_tween.h"
#include "rooms/living/living_file.h"

namespace game::test {
namespace {

// The drag component straight on the discs and the tools, with their close-ups open.
class LivingDrag : public LivingFile {
  protected:
    void SetUp() override {
        open([](nlohmann::json& scene) {
            for (const char* view : {"tv_view", "window_view"})
                objectIn(scene, view)["active"] = true;
        });
        room->object().setActive(false);  // the flags are read, not acted on
    }
    // Attaches the drag component and the pulse as the controller does, at `at`.
    void draggable(sh::ObjectRef obj, sh::Vec3 at) {
        // The object is put in place before the components are added, and the step gives them a
        // frame before a test presses.
        obj.setPosition(at);
        obj.addComponent<LivingRoomDrag>();
        obj.addComponent<PulseEffect>();
        step();
    }
    // `frames` drag frames around `at`, each moving the held pointer a little.
    void wiggle(sh::Vec3 at, int frames) {
        // The offset switches between -0.01 and 0.01, so the pointer differs from the frame before
        // and each frame counts as movement.
        for (int i = 0; i < frames; ++i) moveTo(at + sh::Vec3{i % 2 ? 0.01f : -0.01f, 0, 0});
    }
    static void tint(sh::ObjectRef o, sh::Color c) {
        o.getComponent<sh::SpriteRenderer>()->color = c;
    }
    // The foam is the patch's first child; the patch's own renderer carries the dirt.
    sh::ObjectRef foam(int patch) { return patches[size_t(patch)].child(0); }
    bool anyPickSound() {
        // Any of the six sounds will do, since the tests do not fix which one is picked.
        for (int n = 1; n <= 6; ++n)
            if (playing(engine.find("random" + std::to_string(n)))) return true;
        return false;
    }
};

TEST_F(LivingDrag, ADiscPassingOverItsSilhouetteIsPlacedDuringTheDrag) {
    const sh::ObjectRef disc = discs[2];
    const sh::ObjectRef silhouette = engine.find("disc3_a");
    draggable(disc, {-2, -2.6f, 0});
    press(disc.position());
    EXPECT_EQ(colorOf(silhouette), (sh::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(layerOf(disc), "ConsentButtons");
    // The path ends 0.2 off on both axes, inside the 0.3 limit, and the pointer is still down. The
    // checks that follow therefore show placement without a release.
    dragPath(disc.position(), silhouette.position() + sh::Vec3{0.2f, -0.2f, 0}, 10);
    EXPECT_EQ(silhouette.parent(), alldiscs);
    EXPECT_EQ(colorOf(disc), (sh::Color{0, 0, 0, 0}));
    EXPECT_EQ(layerOf(disc), "Default");
    EXPECT_FALSE(disc.getComponent<LivingRoomDrag>());
    EXPECT_FALSE(disc.getComponent<sh::BoxCollider>());
    EXPECT_FALSE(disc.getComponent<PulseEffect>());
    EXPECT_EQ(sh::ptween::count(disc), 0);
    seconds(1.1);
    EXPECT_EQ(colorOf(silhouette), (sh::Color{1, 1, 1, 1}));
    // Letting go after the placement must not undo it or send the disc back.
    release();
    EXPECT_EQ(silhouette.parent(), alldiscs);
}

TEST_F(LivingDrag, ADiscReleasedAwayFromItsSilhouetteSpringsBackAndPulsesAgain) {
    // The first two offsets lie exactly on the 0.3 limit of one axis and the third just beyond it
    // on both, so a comparison that included the limit would place the disc.
    const sh::Vec3 offsets[] = {{0.3f, 0, 0}, {0, -0.3f, 0}, {-0.31f, 0.31f, 0}};
    const sh::ObjectRef disc = discs[0];
    const sh::ObjectRef silhouette = engine.find("disc1_a");
    // Exactly 0.3 off stays unplaced; at the scene's own place the pointer's round trip lands a
    // rounding error inside, so the silhouette sits where it lands on the boundary.
    silhouette.setPosition({-4, 1.5f, 0});
    for (const sh::Vec3 off : offsets) {
        if (!disc.getComponent<LivingRoomDrag>()) draggable(disc, {-4, -2.6f, 0});
        const sh::Vec3 rest = disc.position();
        press(rest);
        const sh::Vec3 heldScale = disc.localScale();
        dragPath(rest, silhouette.position() + off, 6);
        EXPECT_EQ(disc.localScale(), heldScale) << "the pulse halts while held";
        release();
        EXPECT_EQ(disc.position(), rest);
        EXPECT_EQ(colorOf(silhouette), (sh::Color{0, 0, 0, 0}));
        EXPECT_NE(silhouette.parent(), alldiscs);
        seconds(0.3);
        EXPECT_NE(disc.localScale(), heldScale) << "the pulse goes on";
    }
}

TEST_F(LivingDrag, APressPlaysAPickSoundOnEveryKind) {
    // Each object gets its own height, 2, 0.5 and -1, so a press meets the intended one.
    float y = 2;
    for (sh::ObjectRef obj : {discs[4], bottle, wiper}) {
        draggable(obj, {4, y, 0});
        y -= 1.5f;
        // Silences the sounds left from the previous object, which could otherwise pass the check
        // for this one.
        for (int n = 1; n <= 6; ++n)
            engine.find("random" + std::to_string(n)).getComponent<sh::AudioSource>()->stop();
        press(obj.position());
        EXPECT_TRUE(anyPickSound()) << obj.name();
        EXPECT_EQ(layerOf(obj), "ConsentButtons") << obj.name();
        release();
        EXPECT_EQ(layerOf(obj), "Default") << obj.name();
    }
}

TEST_F(LivingDrag, TheBottleHeldStillDoesNothingAndMovedActsEverySecondFrame) {
    draggable(bottle, patch1);
    press(patch1);
    EXPECT_TRUE(sprayAnimation()->enabled());
    EXPECT_TRUE(playing(mist));
    step(10);  // held still
    EXPECT_EQ(colorOf(foam(0)).a, 0);
    wiggle(patch1, 10);
    // Ten moving frames give five acting ones, each adding 0.009, so the foam reaches 0.045. The
    // ten still frames before them added nothing.
    EXPECT_NEAR(colorOf(foam(0)).a, 5 * 0.009f, 1e-5f);
    EXPECT_TRUE(playing(spraySound));
    EXPECT_EQ(colorOf(foam(1)).a, 0);
}

TEST_F(LivingDrag, SprayingSetsTheFlagInTheActingFrameAfterTheOneThatFillsThePatch) {
    draggable(bottle, patch1);
    press(patch1);
    int acting = 0;
    // One pass is two frames and so one acting frame. The limit of 200 ends the loop if the flag
    // is never set.
    while (!windows().windowSide2 && acting < 200) {
        wiggle(patch1, 2);
        ++acting;
    }
    // At 0.009 a time, 111 steps give 0.999 and the 112th gives 1.008. The flag follows in the
    // next acting frame, the 113th; the lower bound allows for where the two-frame rhythm starts.
    EXPECT_GE(acting, 112);
    EXPECT_LE(acting, 113);
    // Patch 0 has set windowSide2, so windowSide1 must still be false.
    EXPECT_GE(colorOf(foam(0)).a, 1);
    EXPECT_FALSE(windows().windowSide1);
    EXPECT_FALSE(playing(spraySound));
    EXPECT_EQ(layerOf(bottle), "Default");
    // Over the finished patch the bottle keeps its layer and stays quiet.
    wiggle(patch1, 4);
    EXPECT_EQ(layerOf(bottle), "Default");
    EXPECT_FALSE(playing(spraySound));
}

// Which patch sets which flag, for spraying and for wiping.
struct FlagCase {
    const char* name;
    bool wiper;
    int patch;
    bool LivingWindows::*flag;
    bool LivingWindows::*other;
};

// Spraying crosses the numbers, with the first patch setting windowSide2 and the second
// windowSide1, while wiping keeps them straight. Code that reads the flags must not assume one
// order for both.
const FlagCase kFlags[] = {
    {"SprayDirt1", false, 0, &LivingWindows::windowSide2, &LivingWindows::windowSide1},
    {"SprayDirt2", false, 1, &LivingWindows::windowSide1, &LivingWindows::windowSide2},
    {"WipeDirt1", true, 0, &LivingWindows::windowCleanSide1, &LivingWindows::windowCleanSide2},
    {"WipeDirt2", true, 1, &LivingWindows::windowCleanSide2, &LivingWindows::windowCleanSide1},
};

class LivingFlags : public LivingDrag, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(LivingFlags, EachPatchSetsItsOwnFlag) {
    const FlagCase& c = GetParam();
    const sh::ObjectRef tool = c.wiper ? wiper : bottle;
    const sh::Vec3 at = c.patch == 0 ? patch1 : patch2;
    // The foam starts at its finished value, 1 for spraying and 0 for wiping, so the first acting
    // frame sets the flag and two frames are enough.
    tint(foam(c.patch), {1, 1, 1, c.wiper ? 0.0f : 1.0f});
    draggable(tool, at);
    press(at);
    wiggle(at, 2);
    EXPECT_TRUE(windows().*c.flag);
    EXPECT_FALSE(windows().*c.other);
}

INSTANTIATE_TEST_SUITE_P(Patches, LivingFlags, ::testing::ValuesIn(kFlags),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(LivingDrag, WipingLowersTheFoamAndTheDirtTogetherUntilTheFlag) {
    // Each wipe takes 0.05. From 1.004, twenty wipes leave 0.004 and the 21st goes below zero;
    // starting at exactly 1 would leave the twentieth to rounding.
    tint(foam(1), {1, 1, 1, 1.004f});
    draggable(wiper, patch2);
    press(patch2);
    wiggle(patch2, 2);
    EXPECT_NEAR(colorOf(foam(1)).a, 0.954f, 1e-5f);
    EXPECT_NEAR(colorOf(patches[1]).a, 0.95f, 1e-5f);
    EXPECT_TRUE(playing(rubbing));
    // Starts at one because the wiggle above was already an acting frame.
    int acting = 1;
    while (!windows().windowCleanSide2 && acting < 100) {
        wiggle(patch2, 2);
        ++acting;
    }
    EXPECT_EQ(acting, 22);  // 21 to clear the layer, the next one sets the flag
    EXPECT_LE(colorOf(foam(1)).a, 0);
    EXPECT_FALSE(playing(rubbing));
    EXPECT_EQ(layerOf(wiper), "Default");
}

TEST_F(LivingDrag, ToolsActOnlyOverAPatchInsideTheWindow) {
    // A patch moved out of the window: the tool over it does nothing.
    patches[0].setPosition({-4, -0.8f, 0});
    draggable(bottle, {-4, -0.8f, 0});
    press({-4, -0.8f, 0});
    wiggle({-4, -0.8f, 0}, 20);
    EXPECT_EQ(colorOf(foam(0)).a, 0);
    // Inside the window but over neither patch.
    dragPath({-4, -0.8f, 0}, {1.5f, 1, 0}, 4);
    wiggle({1.5f, 1, 0}, 20);
    EXPECT_EQ(colorOf(foam(0)).a, 0);
    EXPECT_EQ(colorOf(foam(1)).a, 0);
    EXPECT_FALSE(playing(spraySound));
}

TEST_F(LivingDrag, ReleasingTheBottleStopsEverythingAndSendsItBack) {
    draggable(bottle, {3.29f, -0.6f, 0});
    const sh::Vec3 rest = bottle.position();
    press(rest);
    dragPath(rest, patch1, 4);
    wiggle(patch1, 6);
    ASSERT_TRUE(playing(spraySound));
    // Lets the animation run on, so that the zero after the release shows a rewind and not a clip
    // that had not started.
    step(20);
    EXPECT_GT(sprayAnimation()->time(), 0);
    release();
    EXPECT_EQ(bottle.position(), rest);
    EXPECT_FALSE(sprayAnimation()->enabled());
    EXPECT_EQ(sprayAnimation()->time(), 0);
    EXPECT_FALSE(playing(mist));
    EXPECT_FALSE(playing(spraySound));
    EXPECT_EQ(layerOf(bottle), "Default");
}

// Spraying and wiping take as long at any frame rate: each frame does as much as its length.
class LivingAtRate : public LivingDrag, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        LivingDrag::SetUp();
        // Set after the room has loaded, so loading runs at the default rate and the waits and
        // drags that follow at the chosen one.
        frameTime = 1.0 / GetParam();
    }
    // Game seconds of wiggling the held `tool` over `at` until `flag` is set.
    double secondsUntil(sh::ObjectRef tool, sh::Vec3 at, bool LivingWindows::*flag) {
        draggable(tool, at);
        press(at);
        int frames = 0;
        // At the limit of 2000 frames the result is over 16 s even at 120 frames a second, far
        // outside the tolerance of either test.
        while (!(windows().*flag) && frames < 2000)
            moveTo(at + sh::Vec3{frames++ % 2 ? 0.01f : -0.01f, 0, 0});
        return frames * frameTime;
    }
};

TEST_P(LivingAtRate, SprayingFillsThePatchInTheSameTimeAsAtSixtyFrames) {
    // The 113 acting frames at sixty a second take two frames each, 226 in all or about 3.77 s.
    // The tolerance is two and a half frames at the slowest rate, about 0.083 s.
    EXPECT_NEAR(secondsUntil(bottle, patch1, &LivingWindows::windowSide2), 226 / 60.0, 2.5 / 30);
}

TEST_P(LivingAtRate, WipingClearsThePatchInTheSameTimeAsAtSixtyFrames) {
    tint(foam(1), {1, 1, 1, 1});
    // Twenty wipes of 0.05 clear the layer and one more sets the flag: 21 acting frames, 42 in
    // all, or 0.7 s.
    EXPECT_NEAR(secondsUntil(wiper, patch2, &LivingWindows::windowCleanSide2), 42 / 60.0, 2.5 / 30);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LivingAtRate, ::testing::Values(30, 60, 120));

}  // namespace
}  // namespace game::test
