/*
 * Turns drag events on kitchen objects into room progress. A press lifts the object to another
 * sorting layer, each drag frame moves it and tests its position by tag or name, and a release
 * puts it back. Food and shelf items settle on silhouettes that are then moved under a group
 * object, while bowl, bottle and sponge fire a signal on the Kitchen controller. Rinse and scrub
 * keep their progress in sprite alpha, so it survives a release. The shared sinkAwaitsBowl flag
 * decides whether a dragged bowl is on its way into the sink or being rinsed.
 */
#include "rooms/kitchen/kitchen_drag.h"

#include "effects/pulse_effect.h"
#include "platform/engine/animator.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "rooms/common/drag_motion.h"
#include "rooms/common/draggable.h"
#include "rooms/common/group_counts.h"
#include "rooms/common/pick_sound.h"
#include "rooms/common/placing.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette.h"
#include "rooms/common/stroke.h"

namespace game {

namespace {

// The shelf holds seven items in the end; pan2 is the one left over and stays out of reach until
// six silhouettes have joined the group.
constexpr int kShelfItemsBeforePan = 6;

// Tells the kitchen's washing-up that this step is done.
void handOverTo(sh::Engine& engine, sh::Signal Kitchen::*step) {
    if (auto* room = partOf<Kitchen>(sceneObject(engine, "Kitchen", "a hand-over"), "a hand-over"))
        (room->*step).fire();
}

}  // namespace

bool insideSinkArea(sh::Vec3 p) {
    return p.x > -2.26f && p.x < 2.55f && p.y > -1.05f && p.y < 1.74f;
}
// This box lies wholly inside the sink area, so a bowl being rinsed is also over the sink; the
// flag in carryBowl, not the position, tells the two stages apart.
bool insideWaterArea(sh::Vec3 p) {
    return p.x > -1.27f && p.x < 0.71f && p.y > -0.25f && p.y < 1.18f;
}
bool insideScrubArea(sh::Vec3 p) {
    return p.x > -1.38f && p.x < 2.17f && p.y > -2.31f && p.y < 2.2f;
}

// The kitchen attaches this at run time; it declares the rest of what this needs.
void KitchenDrag::lookups(sh::Lookups& l) {
    pickSoundLookups(l);
    l.object("Kitchen", "Kitchen");
    l.object("allFridgeItems");
    l.object("allKitchenItems");
    l.object("pan2");
}

void KitchenDrag::awake() {
    RoomDrag::awake();
    kitchen_ = sh::CompRef<Kitchen>(
        partOf<Kitchen>(sceneObject(engine(), "Kitchen", "a kitchen drag"), "a kitchen drag"));
}

bool KitchenDrag::hasSilhouette() const {
    return object().compareTag("FridgeItems") || object().compareTag("KitchenItems");
}

void KitchenDrag::onPointerDown() {
    const sh::ObjectRef self = object();
    grip();
    playPickSound(engine());
    if (hasSilhouette()) {
        const float alpha = self.compareTag("FridgeItems") ? kShadowAlpha : kShelfShadowAlpha;
        showShadow(sceneObject(engine(), silhouetteName(self.name()), "a silhouette"), alpha);
        setSortingLayer(self, "ConsentButtons");
    } else if (self.compareTag("KitchenBowls")) {
        setSortingLayer(self, "ConsentButtons");
        // Dirt and foam are children with sorting layers of their own; left behind, they would not
        // be drawn with the bowl.
        for (int i = 0; i < self.childCount(); ++i)
            setSortingLayer(self.child(i), "ConsentButtons");
    } else if (self.name() == "dish-wash-liquid") {
        setSortingLayer(self, "ConsentButtons");
    }
    raise(Notification::Down);
}

void KitchenDrag::onPointerDrag() {
    const sh::ObjectRef self = object();
    followFinger();
    const bool moved = this->moved();
    if (self.compareTag("FridgeItems")) placeFridgeItem(self.name(), silhouetteName(self.name()));
    if (self.compareTag("KitchenItems")) placeShelfItem(self.name(), silhouetteName(self.name()));
    if (self.compareTag("KitchenBowls")) carryBowl(moved);
    if (self.name() == "dish-wash-liquid") pourWhenOverSink();
    if (self.name() == "sponge") scrub(moved);
    raise(Notification::Move);
}

void KitchenDrag::onPointerUp() {
    const sh::ObjectRef self = object();
    setSortingLayer(self, "Default");
    goBack();
    if (hasSilhouette())
        hideSilhouette(sceneObject(engine(), silhouetteName(self.name()), "a silhouette"));
    if (self.name() == "Cleaner-spray") {
        if (auto* animator = partOf<sh::Animator>(childOf(self, 0, "the spray"), "the spray")) {
            animator->rebind();
            animator->setEnabled(false);
        }
        stopParticles(childOf(self, 1, "the spray"), "the spray");
    }
    if (self.compareTag("KitchenBowls"))
        for (int i = 0; i < self.childCount(); ++i) setSortingLayer(self.child(i), "Default");
    raise(Notification::Up);
}

bool KitchenDrag::place(const std::string& firstObj, const std::string& secObj, const char* group) {
    const sh::ObjectRef item = sceneObject(engine(), firstObj, "placing");
    const sh::ObjectRef silhouette = sceneObject(engine(), secObj, "placing");
    if (!item || !silhouette ||
        !onSilhouette(item.position(), silhouette.position(), placeTolerance(engine())))
        return false;
    if (auto* drag = item.getComponent<KitchenDrag>()) drag->destroy();
    PulseEffect::removeFrom(item);
    settleOnSilhouette(engine(), item, silhouette);
    // Moving the silhouette under the group is what raises the count, so it must happen only after
    // a successful placing.
    silhouette.setParent(sceneObject(engine(), group, "placing"));
    return true;
}

void KitchenDrag::placeFridgeItem(const std::string& firstObj, const std::string& secObj) {
    place(firstObj, secObj, "allFridgeItems");
}

void KitchenDrag::placeShelfItem(const std::string& firstObj, const std::string& secObj) {
    if (!place(firstObj, secObj, "allKitchenItems")) return;
    // Checked after place has moved the silhouette, so the sixth item is already counted: five
    // children before it, six now.
    if (groupFull(sceneObject(engine(), "allKitchenItems", "the last shelf item"),
                  kShelfItemsBeforePan))
        makeDraggable<KitchenDrag>(sceneObject(engine(), "pan2", "the last shelf item"));
}

// destroy() is called first, yet object() is used after it and the calling drag handler still goes
// on to raise its notification, so destruction must not invalidate the component at once.
void KitchenDrag::handOver(bool keepCollider) {
    destroy();
    if (!keepCollider) destroyBoxCollider(object());
    PulseEffect::removeFrom(object());
}

void KitchenDrag::carryBowl(bool moved) {
    const sh::ObjectRef self = object();
    bool& sinkAwaitsBowl = Kitchen::sinkAwaitsBowl(engine());
    if (sinkAwaitsBowl) {
        if (!insideSinkArea(self.position())) return;
        destroy();
        PulseEffect::removeFrom(self);
        // The box is only disabled because the same bowl is dragged again for the rinse, whose
        // hand-over removes it for good.
        if (auto* box = self.getComponent<sh::BoxCollider>()) box->setEnabled(false);
        // The name is a reference into the shared state; it is lowered before the signal so that a
        // waiting stage finds it already false.
        sinkAwaitsBowl = false;
        handOverTo(engine(), &Kitchen::bowlInSink);
        return;
    }
    if (!moved || !insideWaterArea(self.position()) || !kitchen_) return;
    const sh::ObjectRef foam = childOf(kitchen_.get()->bowlInWork(), 1, "the rinse");
    if (!foam) return;
    const float alpha = spriteColor(foam).a;
    // With a stroke of 0.05, foam at 1 is gone after about 20 moving frames; the next one finds no
    // alpha left and hands over.
    if (alpha > 0) {
        setSpriteColor(foam, {1, 1, 1, alpha - strokeStep(engine(), kRubStep)});
        return;
    }
    handOver(false);
    handOverTo(engine(), &Kitchen::bowlRinsed);
}

void KitchenDrag::pourWhenOverSink() {
    if (!insideSinkArea(object().position())) return;
    handOver(true);
    handOverTo(engine(), &Kitchen::bottleOverSink);
}

void KitchenDrag::scrub(bool moved) {
    if (!moved || !insideScrubArea(object().position()) || !kitchen_) return;
    const sh::ObjectRef bowl = kitchen_.get()->bowlInWork();
    const sh::ObjectRef dirt = childOf(bowl, 0, "the scrub");
    const sh::ObjectRef foam = childOf(bowl, 1, "the scrub");
    if (!dirt || !foam) return;
    const float f = spriteColor(foam).a;
    // Only the foam is tested. Dirt fades by the same step as foam grows, so a bowl starting at
    // dirt 1 and foam 0 ends both together.
    if (f < 1) {
        setSpriteColor(dirt, {1, 1, 1, spriteColor(dirt).a - strokeStep(engine(), kRubStep)});
        setSpriteColor(foam, {1, 1, 1, f + strokeStep(engine(), kRubStep)});
        return;
    }
    // The sponge comes back for every bowl, so its collider is switched off, not removed.
    handOver(true);
    if (auto* box = object().getComponent<sh::BoxCollider>()) box->setEnabled(false);
    setSortingLayer(object(), "Default");
    handOverTo(engine(), &Kitchen::bowlScrubbed);
}

}  // namespace game
