/*
 * Turns pointer events on one object into the step that its tag or name calls for. A press grips
 * the object and lifts it to a front layer, each drag event moves it first and then tries to place
 * it or to use it as a tool, and a release sends it back. A tool that has done its work ends its
 * own drag through finish() and only then fires the Bedroom signal on which the mirror sequence
 * waits.
 */
#include "rooms/bedroom/bedroom_drag.h"

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "rooms/bedroom/bedroom.h"
#include "rooms/common/drag_motion.h"
#include "rooms/common/pick_sound.h"
#include "rooms/common/placing.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette.h"

namespace game {

namespace {

// Alpha taken off the dirt per rubbing step: from 1 it takes about 20 steps to clear.
constexpr float kRubStep = 0.05f;

// Tells the bedroom's mirror task that this tool's step is done.
void handOverTo(sh::Engine& engine, sh::Signal Bedroom::*step) {
    // The step is a pointer to member, so both tools share this call. If the "Bedroom" object or
    // its component is not found, nothing fires.
    if (auto* room =
            partOf<Bedroom>(sceneObject(engine, "Bedroom", "a tool's call"), "a tool's call"))
        (room->*step).fire();
}

}  // namespace

bool insideMirrorArea(sh::Vec3 p) {
    // The edges themselves are outside: x = 2.17 fails, while (0, 0) passes.
    return p.x > -1.38f && p.x < 2.17f && p.y > -2.31f && p.y < 2.2f;
}

// The rooms attach this at run time; what it needs in the bedroom the controller declares.
void BedroomDrag::lookups(sh::Lookups& l) {
    pickSoundLookups(l);
}

void BedroomDrag::onPointerDown() {
    const sh::ObjectRef self = object();
    grip();
    playPickSound(engine());
    if (self.compareTag("Items")) {
        showShadow(sceneObject(engine(), silhouetteName(self.name()), "an item's silhouette"));
        setSortingLayer(self, "ConsentButtons");
    } else if (self.compareTag("Waste") || self.compareTag("Tools")) {
        setSortingLayer(self, "ConsentButtons");
    }
    raise(Notification::Down);
}

void BedroomDrag::onPointerDrag() {
    const sh::ObjectRef self = object();
    // The order matters: the object moves first, so the checks below see this frame's position,
    // and moved() refreshes `a`, which rubMirror() reads.
    followFinger();
    moved();
    if (self.compareTag("Items")) placeItem(self.name(), silhouetteName(self.name()));
    if (self.name() == "tool1")
        sprayWhenOnMirror();
    else if (self.name() == "tool2")
        rubMirror();
    raise(Notification::Move);
}

void BedroomDrag::onPointerUp() {
    const sh::ObjectRef self = object();
    engine().app().setCursorVisible(true);
    setSortingLayer(self, "Default");
    goBack();
    if (self.compareTag("Items"))
        hideSilhouette(sceneObject(engine(), silhouetteName(self.name()), "an item's silhouette"));
    raise(Notification::Up);
}

void BedroomDrag::placeItem(const std::string& firstObj, const std::string& secObj) {
    const sh::ObjectRef item = sceneObject(engine(), firstObj, "placing an item");
    const sh::ObjectRef silhouette = sceneObject(engine(), secObj, "placing an item");
    if (!item || !silhouette ||
        !onSilhouette(item.position(), silhouette.position(), placeTolerance(engine())))
        return;

    // The drag comes off before the item settles, so that it no longer follows the finger from its
    // place.
    if (auto* drag = item.getComponent<BedroomDrag>()) drag->destroy();
    settleOnSilhouette(engine(), item, silhouette);
    // The silhouette, not the item, goes under "allitems"; these children are what
    // Bedroom::update() counts up to 17.
    silhouette.setParent(sceneObject(engine(), "allitems", "placing an item"));
}

void BedroomDrag::finish() {
    destroy();
    destroyBoxCollider(object());
    setSortingLayer(object(), "Default");
}

void BedroomDrag::sprayWhenOnMirror() {
    if (!insideMirrorArea(object().position())) return;
    // Finishing comes before the signal, because the sequence it wakes moves the bottle itself.
    finish();
    handOverTo(engine(), &Bedroom::sprayOnMirror);
}

void BedroomDrag::rubMirror() {
    // `a` is 0 only when moved() has just seen a change of position, so a towel held still over
    // the mirror does not clean it.
    if (a != 0 || !insideMirrorArea(object().position())) return;
    const sh::ObjectRef dirt = sceneObject(engine(), "mirrordirt", "rubbing the mirror");
    const sh::ObjectRef rubbing = sceneObject(engine(), "rubbing", "rubbing the mirror");
    const float alpha = spriteColor(dirt).a;
    // The alpha is tested before it is lowered, so the rub that uses up the dirt still returns
    // here, and the next one finishes. From 0.03 the step leaves -0.02, which then fails this
    // test.
    if (alpha > 0) {
        if (!audioPlaying(rubbing, "rubbing sound")) playAudio(rubbing, "rubbing sound");
        setSpriteColor(dirt, {1, 1, 1, alpha - kRubStep});
        return;
    }
    finish();
    if (audioPlaying(rubbing, "rubbing sound")) stopAudio(rubbing, "rubbing sound");
    handOverTo(engine(), &Bedroom::mirrorRubbed);
}

}  // namespace game
