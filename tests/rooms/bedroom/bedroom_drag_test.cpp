#include "rooms/bedroom/bedroom_drag.h"

#include "platform/paramtween/param_tween.h"
#include "platform/tween/tween.h"
#include "rooms/bedroom/bedroom_parts.h"
#include "rooms/common/silhouette.h"

namespace game::test {
namespace {

class Drag : public BedroomParts {
  protected:
    sh::ObjectRef draggable(const std::string& name, sh::Vec3 at, const std::string& tag) {
        sh::ObjectRef o = touchable(name, at, tag);
        o.addComponent<BedroomDrag>();
        return o;
    }
    // Presses on `obj` and drags it to `to` in `frames` frames, still holding.
    void hold(sh::ObjectRef obj, sh::Vec3 to, int frames = 10) {
        const sh::Vec3 from = obj.position();
        press(from);
        dragPath(from, to, frames);
    }
};

TEST_F(Drag, ItemPassingOverItsSilhouetteIsPlacedAtOnce) {
    const sh::ObjectRef teddy = draggable("teddy", {-3, -2, 0}, "Items");
    const sh::ObjectRef home = sprite("teddy_a", {3, 1.9f, 0}, {0, 0, 0, 0});
    sh::ptween::scaleTo(teddy, {{"x", 0.9}, {"time", 0.7}, {"loopType", "pingPong"}});
    press(teddy.position());
    EXPECT_EQ(colorOf(home), (sh::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(layerOf(teddy), "ConsentButtons");
    dragPath({-3, -2, 0}, {3.1f, 1.8f, 0}, 20);
    const sh::Vec3 placedAt = teddy.position();
    EXPECT_TRUE(onSilhouette(placedAt, home.position()));
    EXPECT_EQ(home.parent(), allitems);
    EXPECT_EQ(home.position(), (sh::Vec3{3, 1.9f, 0}));
    EXPECT_FALSE(teddy.getComponent<BedroomDrag>());
    EXPECT_FALSE(teddy.getComponent<sh::BoxCollider>());
    EXPECT_EQ(sh::ptween::count(teddy), 0);
    EXPECT_EQ(colorOf(teddy), (sh::Color{0, 0, 0, 0}));
    EXPECT_EQ(layerOf(teddy), "Default");
    seconds(1);
    EXPECT_EQ(colorOf(home), (sh::Color{1, 1, 1, 1}));
    dragPath({3.1f, 1.8f, 0}, {0, 0, 0}, 5);  // the drag is over: the item stays put
    release();
    EXPECT_EQ(teddy.position(), placedAt);
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(Drag, ReleasedTooFarJumpsBackAndHidesTheShadow) {
    const sh::ObjectRef lamp = draggable("lamp", {3, 0.51f, 0}, "Items");
    const sh::ObjectRef home = sprite("lamp_a", {-0.4f, 0.2f, 0}, {0, 0, 0, 0});
    const sh::ObjectRef can = draggable("can", {1, -3, 0}, "Waste");
    // Just over 0.3 away on one axis, on paths that never come closer.
    for (const sh::Vec3 off : {sh::Vec3{-0.4f, 0.51f, 0}, sh::Vec3{-0.09f, 0.2f, 0}}) {
        hold(lamp, off);
        EXPECT_EQ(colorOf(home), (sh::Color{0, 0, 0, 0.5f}));
        release();
        EXPECT_EQ(lamp.position(), (sh::Vec3{3, 0.51f, 0}));
        EXPECT_EQ(colorOf(home), (sh::Color{0, 0, 0, 0}));
        EXPECT_EQ(layerOf(lamp), "Default");
    }
    hold(can, {-2, 0, 0});
    EXPECT_EQ(layerOf(can), "ConsentButtons");
    release();
    EXPECT_EQ(can.position(), (sh::Vec3{1, -3, 0}));
    EXPECT_EQ(layerOf(can), "Default");
    EXPECT_EQ(allitems.childCount(), 0);
}

TEST_F(Drag, SprayBottleIsTakenOverOnEnteringTheMirror) {
    const sh::ObjectRef bottle = draggable("tool1", {-3.31f, 0.4f, 0}, "Tools");
    engine.createObject("nozzle", bottle);
    particles("mist", bottle);
    sound("spray", "spray");
    hold(bottle, {-1.37f, 0.4f, 0}, 20);
    EXPECT_FALSE(bottle.getComponent<BedroomDrag>());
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

TEST_F(Drag, TowelRubsOnlyWhileMovingAndEndsOnTheRubAfterTheLast) {
    const sh::ObjectRef towel = draggable("tool2", {-3.31f, -1.4f, 0}, "Tools");
    sprite("tool2_a", {-3.31f, -1.4f, 0});
    hold(towel, {0, 0, 0}, 10);
    const float before = colorOf(mirrordirt).a;
    for (int i = 0; i < 10; ++i) moveTo({0, 0, 0});
    EXPECT_EQ(colorOf(mirrordirt).a, before);  // held still: no rubbing

    int rubs = 0;
    for (int i = 0; towel.getComponent<BedroomDrag>() && i < 200; ++i) {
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

}  // namespace
}  // namespace game::test
