#include "platform/paramtween/param_tween.h"
#include "rooms/bedroom/bedroom_file.h"
#include "rooms/bedroom/mirror_tools.h"
#include "rooms/common/item_drag.h"
#include "rooms/common/silhouette.h"

namespace game::test {
namespace {

// Where the room's mirror task brings the tool tray in.
constexpr sh::Vec3 kGridIn{-3.31f, -0.48f, 0};

class Drag : public BedroomFile {
  protected:
    // An object of the scene made draggable as the room's task does when it opens.
    sh::ObjectRef draggable(const std::string& name) {
        sh::ObjectRef o = engine.find(name);
        o.addComponent<ItemDrag>();
        return o;
    }
};

class FloorDrag : public Drag {
  protected:
    void SetUp() override { open("floor_view", "dustbin", {3.46f, -6, 0}); }
};

class MirrorDrag : public Drag {
  protected:
    void SetUp() override { open("mirror_view", "grid", kGridIn); }
};

// The items are draggable from the room's start.
TEST_F(FloorDrag, ItemPassingOverItsSilhouetteIsPlacedAtOnce) {
    const sh::ObjectRef teddy = engine.find("teddy");
    const sh::ObjectRef home = engine.find("teddy_a");
    ASSERT_TRUE(teddy.getComponent<ItemDrag>());
    sh::ptween::scaleTo(teddy, {{"x", 0.9}, {"time", 0.7}, {"loopType", "pingPong"}});
    const sh::Vec3 start = teddy.position(), homeAt = home.position();
    press(start);
    EXPECT_EQ(colorOf(home), (sh::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(layerOf(teddy), "ConsentButtons");
    const sh::Vec3 past = homeAt + sh::Vec3{0.1f, -0.1f, 0};
    dragPath(start, past, 20);
    const sh::Vec3 placedAt = teddy.position();
    EXPECT_TRUE(onSilhouette(placedAt, homeAt));
    EXPECT_EQ(home.parent(), allitems);
    EXPECT_EQ(home.position(), homeAt);
    EXPECT_FALSE(teddy.getComponent<ItemDrag>());
    EXPECT_FALSE(teddy.getComponent<sh::BoxCollider>());
    EXPECT_EQ(sh::ptween::count(teddy), 0);
    EXPECT_EQ(colorOf(teddy), (sh::Color{0, 0, 0, 0}));
    EXPECT_EQ(layerOf(teddy), "Default");
    seconds(1);
    EXPECT_EQ(colorOf(home), (sh::Color{1, 1, 1, 1}));
    dragPath(past, {0, 0, 0}, 5);  // the drag is over: the item stays put
    release();
    EXPECT_EQ(teddy.position(), placedAt);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

TEST_F(FloorDrag, ReleasedTooFarJumpsBackAndHidesTheShadow) {
    const sh::ObjectRef lamp = engine.find("lamp");
    const sh::ObjectRef home = engine.find("lamp_a");
    const sh::ObjectRef can = draggable("waste_can");
    const sh::Vec3 lampAt = lamp.position(), homeAt = home.position(), canAt = can.position();
    // Just over 0.3 short of the silhouette on one axis, on paths that never come closer.
    for (const sh::Vec3 off : {homeAt - sh::Vec3{0, 0.31f, 0}, homeAt - sh::Vec3{0.31f, 0, 0}}) {
        // Each offset is too far on one axis and exact on the other, so one far axis must be
        // enough to refuse. The second turn also drags a lamp that has already jumped back.
        hold(lamp, off, 10);
        EXPECT_EQ(colorOf(home), (sh::Color{0, 0, 0, 0.5f}));
        release();
        EXPECT_EQ(lamp.position(), lampAt);
        EXPECT_EQ(colorOf(home), (sh::Color{0, 0, 0, 0}));
        EXPECT_EQ(layerOf(lamp), "Default");
    }
    hold(can, {-2, 0, 0}, 10);
    EXPECT_EQ(layerOf(can), "ConsentButtons");
    release();
    EXPECT_EQ(can.position(), canAt);
    EXPECT_EQ(layerOf(can), "Default");
    // Placing an item moves its silhouette under allitems, so no children means nothing was
    // placed.
    EXPECT_EQ(allitems.childCount(), 0);
}

TEST_F(MirrorDrag, SprayBottleIsTakenOverOnEnteringTheMirror) {
    const sh::ObjectRef bottle = engine.find("tool1");
    makeSprayBottleDraggable(bottle);
    ASSERT_EQ(bottle.position(), (sh::Vec3{-3.31f, 0.4f, 0}));
    hold(bottle, {-1.37f, 0.4f, 0}, 20);
    EXPECT_FALSE(bottle.getComponent<ItemDrag>());
    EXPECT_FALSE(bottle.getComponent<sh::BoxCollider>());
    EXPECT_EQ(layerOf(bottle), "Default");
    EXPECT_TRUE(room->sprayOnMirror.fired());  // handed over to the bedroom's mirror task
    release();
    EXPECT_NEAR(bottle.position().x, -1.37f, 0.05f);  // no jump back
    EXPECT_TRUE(insideMirrorArea({-1.37f, -2.3f, 0}));
    for (const sh::Vec3 edge : {sh::Vec3{-1.38f, 0, 0}, sh::Vec3{2.17f, 0, 0},
                                sh::Vec3{0, -2.31f, 0}, sh::Vec3{0, 2.2f, 0}})
        EXPECT_FALSE(insideMirrorArea(edge));
}

TEST_F(MirrorDrag, TowelRubsOnlyWhileMovingAndEndsOnTheRubAfterTheLast) {
    const sh::ObjectRef towel = engine.find("tool2");
    makeTowelDraggable(towel);
    hold(towel, {0, 0, 0}, 10);
    const float before = colorOf(mirrordirt).a;
    for (int i = 0; i < 10; ++i) moveTo({0, 0, 0});
    EXPECT_EQ(colorOf(mirrordirt).a, before);  // held still: no rubbing

    int rubs = 0;
    for (int i = 0; towel.getComponent<ItemDrag>() && i < 200; ++i) {
        const float alpha = colorOf(mirrordirt).a;
        moveTo({0.5f * float(i % 2), 0, 0});
        if (colorOf(mirrordirt).a < alpha) {
            ++rubs;
            EXPECT_TRUE(playing(rubbing));
            EXPECT_NEAR(colorOf(mirrordirt).a, alpha - 0.05f, 1e-5f);
        }
    }
    EXPECT_LE(colorOf(mirrordirt).a, 0);
    EXPECT_NEAR(rubs + (1 - before) / 0.05f, 20, 1.01);  // about 20 rubs from full alpha
    EXPECT_FALSE(playing(rubbing));
    EXPECT_TRUE(room->mirrorRubbed.fired());  // handed over to the bedroom's mirror task
}

// A steady rub takes as long at any frame rate: each frame rubs as much as its length.
class MirrorAtRate : public MirrorDrag, public ::testing::WithParamInterface<int> {};

TEST_P(MirrorAtRate, RubsTheMirrorCleanInTheSameTimeAsAtSixtyFrames) {
    frameTime = 1.0 / GetParam();
    const sh::ObjectRef towel = engine.find("tool2");
    towel.setPosition({0, 0, 0});
    makeTowelDraggable(towel);
    press({0, 0, 0});
    int frames = 0;
    while (towel.getComponent<ItemDrag>() && frames < 1000)
        moveTo({0.5f * float(frames++ % 2), 0, 0});
    EXPECT_NEAR(frames * frameTime, 42 / 60.0, 2.5 / 30);
    EXPECT_TRUE(room->mirrorRubbed.fired());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, MirrorAtRate, ::testing::Values(30, 60, 120));

}  // namespace
}  // namespace game::test
