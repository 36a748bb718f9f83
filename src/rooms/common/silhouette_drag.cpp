/*
 * Carries an item with the finger and tests in each drag frame whether it has reached its
 * silhouette. Placing happens during the drag, not on the release, and it is the silhouette that
 * joins the group. setGroup() has to come before the drag, since placing needs the group.
 */
#include "rooms/common/silhouette_drag.h"

#include "effects/pulse_effect.h"
#include "platform/engine/engine.h"
#include "rooms/common/pick_sound.h"
#include "rooms/common/placing.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette.h"

namespace game {

// The rooms attach this at run time and declare their items' silhouettes and groups.
void SilhouetteDrag::lookups(sh::Lookups& l) {
    pickSoundLookups(l);
}

void SilhouetteDrag::setGroup(sh::ObjectRef group, Shadow shadow) {
    group_ = group;
    shadow_ = shadow;
    // A silhouette that stays is shown at once, before any press.
    if (shadow_ == Shadow::Stays) showShadow(silhouette());
}

sh::ObjectRef SilhouetteDrag::silhouette() const {
    return sceneObject(engine(), silhouetteName(object().name()), "an item's silhouette");
}

void SilhouetteDrag::onPointerDown() {
    grip();
    playPickSound(engine());
    showShadow(silhouette());
    setSortingLayer(object(), "ConsentButtons");
    raise(Notification::Down);
}

void SilhouetteDrag::onPointerDrag() {
    followFinger();
    const sh::ObjectRef item = object();
    const sh::ObjectRef place = silhouette();
    // Without a silhouette the item still follows the finger but can't be placed.
    if (place && onSilhouette(item.position(), place.position(), placeTolerance(engine()))) {
        destroy();
        PulseEffect::removeFrom(item);
        settleOnSilhouette(engine(), item, place);
        if (group_.require("placing an item in its group")) place.setParent(group_);
        // A placed item leaves here without raising Move.
        return;
    }
    raise(Notification::Move);
}

void SilhouetteDrag::onPointerUp() {
    setSortingLayer(object(), "Default");
    goBack();
    // With Shadow::Stays the dark shape is left on show for the next try.
    if (shadow_ == Shadow::WhileHeld) hideSilhouette(silhouette());
    raise(Notification::Up);
}

}  // namespace game
