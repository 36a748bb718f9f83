/*
 * Carries a pencil or book with the finger and settles it on its silhouette while it is still
 * being dragged. Pressing shows the silhouette, each move tests the distance and places the object
 * once it is close enough, and releasing hides the silhouette and sends the object back. Object
 * and silhouette are linked only by name, through silhouetteName, so the scene's names must match.
 */
#include "rooms/study/study_room_drag.h"

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "rooms/common/drag_motion.h"
#include "rooms/common/pick_sound.h"
#include "rooms/common/placing.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette.h"

namespace game {

// The controller attaches this at run time; the study declares the rest of what it needs.
void StudyRoomDrag::lookups(sh::Lookups& l) {
    pickSoundLookups(l);
    l.object("pencils-basket");
    l.object("allbooks");
}

bool StudyRoomDrag::hasSilhouette() const {
    return object().compareTag("Pencils") || object().compareTag("Books");
}

void StudyRoomDrag::onPointerDown() {
    const sh::ObjectRef self = object();
    grip();
    playPickSound(engine());
    if (hasSilhouette()) {
        showShadow(sceneObject(engine(), silhouetteName(self.name()), "a silhouette"));
        // Held objects are drawn in this layer; onPointerUp sets "Default" and does not remember
        // an earlier layer.
        setSortingLayer(self, "ConsentButtons");
    }
    raise(Notification::Down);
}

void StudyRoomDrag::onPointerDrag() {
    const sh::ObjectRef self = object();
    followFinger();
    if (self.compareTag("Pencils")) placeItem(self.name(), silhouetteName(self.name()));
    if (self.compareTag("Books")) placeBook(self.name(), silhouetteName(self.name()));
    raise(Notification::Move);
}

void StudyRoomDrag::onPointerUp() {
    const sh::ObjectRef self = object();
    engine().app().setCursorVisible(true);
    setSortingLayer(self, "Default");
    goBack();
    // The same test as in onPointerDown, so a silhouette is looked up only for objects that have
    // one.
    if (hasSilhouette())
        hideSilhouette(sceneObject(engine(), silhouetteName(self.name()), "a silhouette"));
    raise(Notification::Up);
}

// Both references are filled in even when the answer is false, so callers use them only after
// true. The positions are read only once both objects are known to exist.
bool StudyRoomDrag::placeable(const std::string& firstObj, const std::string& secObj,
                              sh::ObjectRef& item, sh::ObjectRef& silhouette) {
    item = sceneObject(engine(), firstObj, "placing");
    silhouette = sceneObject(engine(), secObj, "placing");
    return item && silhouette &&
           onSilhouette(item.position(), silhouette.position(), placeTolerance(engine()));
}

void StudyRoomDrag::placeItem(const std::string& firstObj, const std::string& secObj) {
    sh::ObjectRef pencil, silhouette;
    if (!placeable(firstObj, secObj, pencil, silhouette)) return;
    // Without its drag the pencil gets no further move events here, which would place it again.
    if (auto* drag = pencil.getComponent<StudyRoomDrag>()) drag->destroy();
    settleOnSilhouette(engine(), pencil, silhouette);
    pencil.setParent(sceneObject(engine(), "pencils-basket", "placing a pencil"));
}

void StudyRoomDrag::placeBook(const std::string& firstObj, const std::string& secObj) {
    sh::ObjectRef book, silhouette;
    if (!placeable(firstObj, secObj, book, silhouette)) return;
    if (auto* drag = book.getComponent<StudyRoomDrag>()) drag->destroy();
    settleOnSilhouette(engine(), book, silhouette);
    // Here the silhouette changes parent and the book does not, unlike placeItem, where the pencil
    // itself moves; "allbooks" therefore gains one child for each placed book.
    silhouette.setParent(sceneObject(engine(), "allbooks", "placing a book"));
}

}  // namespace game
