/*
 * Lets the player clear the floor dirt by moving the cleaner about. Hum and dust start on the
 * press and stop on release or when the dirt is gone, and clean() lowers the dirt's alpha only for
 * drag events that follow a movement. The event that finds no alpha left removes the drag and
 * fires floorVacuumed, which lets Bedroom::floor() take the cleaner away.
 */
#include "rooms/bedroom/vacuum_cleaner_drag.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "rooms/bedroom/bedroom.h"
#include "rooms/common/drag_motion.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/stroke.h"

namespace game {

namespace {

constexpr float kDirtStep = 0.007f;

// The dust is the first child; without one the fault is logged and the reference is empty.
sh::ObjectRef dustOf(sh::ObjectRef cleaner) {
    if (cleaner.childCount() > 0) return cleaner.child(0);
    cleaner.engine()->log().error("scene fault: the vacuum cleaner has no dust child");
    return {};
}

}  // namespace

void VacuumCleanerDrag::lookups(sh::Lookups& l) {
    l.object("floordirt", "SpriteRenderer");
    l.object("cleanersound", "AudioSource");
    l.object("Bedroom", "Bedroom");
}

void VacuumCleanerDrag::onPointerDown() {
    grip();
    playAudio(sceneObject(engine(), "cleanersound", "the cleaner's hum"), "the cleaner's hum");
    playParticles(dustOf(object()), "the cleaner's dust");
    raise(Notification::Down);
}

void VacuumCleanerDrag::onPointerDrag() {
    const sh::ObjectRef self = object();
    const auto p = fingerTarget();
    // Sampled before this frame's move: a clamped cleaner that stops changing stops cleaning.
    const bool moved = this->moved();
    // A finger at (4, -3) puts the cleaner at (2.85, -1.74), the nearest corner. Without a camera
    // there is no target, and the cleaner stays where it is.
    if (p)
        self.setPosition({std::clamp(p->x, CleaningRect::kMinX, CleaningRect::kMaxX),
                          std::clamp(p->y, CleaningRect::kMinY, CleaningRect::kMaxY), 0});
    if (moved) clean();
    raise(Notification::Move);
}

void VacuumCleanerDrag::clean() {
    engine().log().print("b");
    const sh::ObjectRef dirt = sceneObject(engine(), "floordirt", "vacuuming");
    const float alpha = spriteColor(dirt).a;
    if (alpha > 0) {
        engine().log().print("c");
        setSpriteColor(dirt, {1, 1, 1, alpha - strokeStep(engine(), kDirtStep)});
        return;
    }
    // Taken before destroy(), since the steps after it still need the cleaner.
    const sh::ObjectRef self = object();
    destroy();
    destroyBoxCollider(self);
    // Old tweens must end before the signal below: floor() then starts its own tween on this
    // object, and a later kill would stop that one.
    sh::tween::kill(self);
    stopAudio(sceneObject(engine(), "cleanersound", "the cleaner's hum"), "the cleaner's hum");
    stopParticles(dustOf(self), "the cleaner's dust");
    if (auto* room = partOf<Bedroom>(sceneObject(engine(), "Bedroom", "the cleaner's call"),
                                     "the cleaner's call"))
        room->floorVacuumed.fire();
}

void VacuumCleanerDrag::onPointerUp() {
    const sh::ObjectRef self = object();
    engine().app().setCursorVisible(true);
    stopAudio(sceneObject(engine(), "cleanersound", "the cleaner's hum"), "the cleaner's hum");
    setSortingLayer(self, "Default");
    // Only the position goes back; the progress lives in the dirt sprite's alpha, which a release
    // does not touch.
    goBack();
    stopParticles(dustOf(self), "the cleaner's dust");
    raise(Notification::Up);
}

}  // namespace game
