/*
 * Drags a pencil or a book and keeps its own drag state: the starting local position, the grip
 * offset and the depth in screenPoint. The start must be recorded in awake before the first
 * release, and the offset by a press before the first drag event. Each drag event moves the object
 * and then tries to place it on its silhouette, and a release restores the recorded position.
 * Placing destroys the component, which ends the dragging.
 */
#include "rooms/study/studyroom_drag.h"

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "rooms/common/drag_motion.h"
#include "rooms/common/pick_sound.h"
#include "rooms/common/placing.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette.h"

namespace game {

// The controller attaches this at run time; the study declares the rest of what it needs.
void StudyroomDrag::lookups(sh::Lookups& l) {
    pickSoundLookups(l);
    l.object("pencils-basket");
    l.object("allbooks");
}

void StudyroomDrag::awake() {
    if (const auto* s = object().getComponent<sh::SpriteRenderer>()) sortorder = s->sortingOrder;
    // The position is kept relative to the parent, so the object returns to the right spot even if
    // its parent has moved since.
    pos = object().localPosition();
}

bool StudyroomDrag::hasSilhouette() const {
    return object().compareTag("Pencils") || object().compareTag("Books");
}

void StudyroomDrag::onPointerDown() {
    const sh::ObjectRef self = object();
    // The offset between object and finger keeps the object from jumping to the finger when it is
    // pressed. The drag uses the same depth, otherwise the offset wouldn't fit.
    offset = gripOffset(engine(), self.position(), screenPoint.z);
    playPickSound(engine());
    if (hasSilhouette()) {
        showShadow(sceneObject(engine(), silhouetteName(self.name()), "a silhouette"));
        setSortingLayer(self, "ConsentButtons");
    }
    raise(Notification::Down);
}

void StudyroomDrag::onPointerDrag() {
    const sh::ObjectRef self = object();
    // Without a target the object stays where it is, but placing is still tried and the move is
    // still raised.
    if (const auto p = dragTarget(engine(), offset, screenPoint.z)) self.setPosition(*p);
    if (self.compareTag("Pencils")) Place_Items(self.name(), silhouetteName(self.name()));
    if (self.compareTag("Books")) Place_Books(self.name(), silhouetteName(self.name()));
    raise(Notification::Move);
}

void StudyroomDrag::onPointerUp() {
    const sh::ObjectRef self = object();
    engine().app().setCursorVisible(true);
    setSortingLayer(self, "Default");
    // Pairs with awake: local position in, local position out, although the drag itself sets world
    // positions.
    self.setLocalPosition(pos);
    if (hasSilhouette())
        hideSilhouette(sceneObject(engine(), silhouetteName(self.name()), "a silhouette"));
    raise(Notification::Up);
}

// The distance is checked only when both objects exist. The out references are set in either case
// and mean something to the callers only after true.
bool StudyroomDrag::placeable(const std::string& firstObj, const std::string& secObj,
                              sh::ObjectRef& item, sh::ObjectRef& silhouette) {
    item = sceneObject(engine(), firstObj, "placing");
    silhouette = sceneObject(engine(), secObj, "placing");
    return item && silhouette && onSilhouette(item.position(), silhouette.position());
}

void StudyroomDrag::Place_Items(const std::string& firstObj, const std::string& secObj) {
    sh::ObjectRef pencil, silhouette;
    if (!placeable(firstObj, secObj, pencil, silhouette)) return;
    if (auto* drag = pencil.getComponent<StudyroomDrag>()) drag->destroy();
    settleOnSilhouette(engine(), pencil, silhouette);
    // The pencil itself becomes the counted child, and this happens only after it has settled on
    // its silhouette.
    pencil.setParent(sceneObject(engine(), "pencils-basket", "placing a pencil"));
}

void StudyroomDrag::Place_Books(const std::string& firstObj, const std::string& secObj) {
    sh::ObjectRef book, silhouette;
    if (!placeable(firstObj, secObj, book, silhouette)) return;
    if (auto* drag = book.getComponent<StudyroomDrag>()) drag->destroy();
    settleOnSilhouette(engine(), book, silhouette);
    // The silhouette stands for the book in "allbooks"; this method doesn't move the book there.
    silhouette.setParent(sceneObject(engine(), "allbooks", "placing a book"));
}

}  // namespace game
