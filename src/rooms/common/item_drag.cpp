/*
 * Drags an item, a piece of waste or a tool, with the tag deciding what happens beyond following
 * the finger. Objects tagged "Items" show their silhouette on the press and are tested against it
 * in each drag event, so they settle during the drag and not on release. Other behaviour comes
 * from outside through onDragStep, whose owner calls finish() when its work is done.
 */
#include "rooms/common/item_drag.h"

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "rooms/common/drag_motion.h"
#include "rooms/common/pick_sound.h"
#include "rooms/common/placing.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette.h"

namespace game {

// The rooms attach this at run time; what it needs in a room the room's controller declares.
void ItemDrag::lookups(sh::Lookups& l) {
    pickSoundLookups(l);
}

void ItemDrag::onPointerDown() {
    const sh::ObjectRef self = object();
    grip();
    playPickSound(engine());
    // The silhouette is found from the item's own name, so the two objects must keep matching
    // names.
    if (self.compareTag("Items")) {
        showShadow(sceneObject(engine(), silhouetteName(self.name()), "an item's silhouette"));
        setSortingLayer(self, "ConsentButtons");
    } else if (self.compareTag("Waste") || self.compareTag("Tools")) {
        setSortingLayer(self, "ConsentButtons");
    }
    raise(Notification::Down);
}

void ItemDrag::onPointerDrag() {
    const sh::ObjectRef self = object();
    followFinger();
    // The result is not used here; the call refreshes `a`, which a step such as the towel's reads
    // a moment later.
    moved();
    if (self.compareTag("Items")) placeItem(self.name(), silhouetteName(self.name()));
    if (onDragStep) onDragStep(*this);
    raise(Notification::Move);
}

void ItemDrag::onPointerUp() {
    const sh::ObjectRef self = object();
    engine().app().setCursorVisible(true);
    setSortingLayer(self, "Default");
    goBack();
    if (self.compareTag("Items"))
        hideSilhouette(sceneObject(engine(), silhouetteName(self.name()), "an item's silhouette"));
    raise(Notification::Up);
}

void ItemDrag::placeItem(const std::string& firstObj, const std::string& secObj) {
    const sh::ObjectRef item = sceneObject(engine(), firstObj, "placing an item");
    const sh::ObjectRef silhouette = sceneObject(engine(), secObj, "placing an item");
    // A missing object or one still too far away leaves everything as it was, and the next drag
    // event tries again.
    if (!item || !silhouette ||
        !onSilhouette(item.position(), silhouette.position(), placeTolerance(engine())))
        return;

    if (auto* drag = item.getComponent<ItemDrag>()) drag->destroy();
    settleOnSilhouette(engine(), item, silhouette);
    // Moving the silhouette under "allitems" is what counts the item as placed: with 16 there
    // already, this makes the 17 that the bedroom waits for.
    silhouette.setParent(sceneObject(engine(), "allitems", "placing an item"));
}

// Removing the collider as well as the drag keeps later presses off the object, which returns to
// the layer it has when not held.
void ItemDrag::finish() {
    destroy();
    destroyBoxCollider(object());
    setSortingLayer(object(), "Default");
}

}  // namespace game
