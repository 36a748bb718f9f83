#include "rooms/common/silhouette_drag.h"

#include "effects/pulse_effect.h"
#include "platform/engine/box_collider.h"
#include "rooms/common/room_scene.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette.h"

namespace game::test {
namespace {

// A boat on the left, its place "boat_a" on the right, and the group its place joins.
class Place : public RoomScene {
  protected:
    sh::ObjectRef boat = sprite("boat", {-2, 0, 0});
    sh::ObjectRef place = sprite("boat_a", {2, 1, 0}, kSilhouetteHidden);
    sh::ObjectRef group = engine.createObject("allbathtoys");

    SilhouetteDrag* attach(SilhouetteDrag::Shadow shadow) {
        boat.addComponent<sh::BoxCollider>();
        boat.addComponent<PulseEffect>();
        auto* drag = boat.addComponent<SilhouetteDrag>();
        drag->setGroup(group, shadow);
        step();
        return drag;
    }
};

// The shadow shows while the item is held, or from the start for a place that has appeared;
// let go too far, the item goes back and only an appeared place stays a shadow.
TEST_F(Place, TheShadowWhileHeldOrFromTheStartAndBackOnRelease) {
    const sh::Color shadow{0, 0, 0, kShadowAlpha};
    for (const auto kind : {SilhouetteDrag::Shadow::WhileHeld, SilhouetteDrag::Shadow::Stays}) {
        const bool stays = kind == SilhouetteDrag::Shadow::Stays;
        SCOPED_TRACE(stays ? "stays" : "while held");
        attach(kind);
        EXPECT_EQ(colorOf(place), stays ? shadow : kSilhouetteHidden);
        hold(boat, {1.5f, 0.5f, 0}, 10);
        EXPECT_EQ(colorOf(place), shadow);
        EXPECT_EQ(layerOf(boat), "ConsentButtons");
        release();
        EXPECT_EQ(boat.position(), (sh::Vec3{-2, 0, 0}));
        EXPECT_EQ(colorOf(place), stays ? shadow : kSilhouetteHidden);
        EXPECT_EQ(layerOf(boat), "Default");
        EXPECT_EQ(group.childCount(), 0);
        boat.getComponent<SilhouetteDrag>()->destroy();
        boat.getComponent<sh::BoxCollider>()->destroy();
        PulseEffect::removeFrom(boat);
        setSpriteColor(place, kSilhouetteHidden);
        step();
    }
}

// Within 0.3 of its place during the drag: placed at once, its place in the given group, lit.
TEST_F(Place, PlacedDuringTheDragItsPlaceJoinsTheGroup) {
    attach(SilhouetteDrag::Shadow::Stays);
    hold(boat, {2.1f, 0.9f, 0}, 20);
    EXPECT_EQ(place.parent(), group);
    EXPECT_EQ(group.childCount(), 1);
    EXPECT_FALSE(boat.getComponent<SilhouetteDrag>());
    EXPECT_FALSE(boat.getComponent<sh::BoxCollider>());
    EXPECT_FALSE(boat.getComponent<PulseEffect>());
    EXPECT_EQ(colorOf(boat), kSilhouetteHidden);
    const sh::Vec3 at = boat.position();
    release();
    EXPECT_EQ(boat.position(), at);
    seconds(1);
    EXPECT_EQ(colorOf(place), (sh::Color{1, 1, 1, 1}));
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

// A place or a group missing from the scene is its fault, logged; the item stays where it was.
TEST_F(Place, AMissingPlaceOrGroupIsLoggedNotACrash) {
    group.destroy();
    step();
    attach(SilhouetteDrag::Shadow::WhileHeld);
    hold(boat, place.position(), 10);
    release();
    EXPECT_GE(engine.log().errorCount(), 1u);
    EXPECT_EQ(colorOf(boat), kSilhouetteHidden);             // placed all the same
    const sh::ObjectRef duck = sprite("duck", {-2, -2, 0});  // no "duck_a" anywhere
    duck.addComponent<sh::BoxCollider>();
    duck.addComponent<SilhouetteDrag>();
    step();
    const size_t before = engine.log().errorCount();
    hold(duck, {2, -2, 0}, 5);
    release();
    EXPECT_GT(engine.log().errorCount(), before);
    EXPECT_EQ(duck.position(), (sh::Vec3{-2, -2, 0}));
}

}  // namespace
}  // namespace game::test
