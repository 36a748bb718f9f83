/*
 * Drags the vacuum cleaner over the floor and wears the dirt away. A press records the grip offset
 * and starts the hum and the dust, a drag step moves the cleaner within the cleaning rectangle,
 * and steps that count as movement go on to clean(). Progress lives in the dirt sprite's alpha,
 * not in this component, so it outlasts a release.
 */
#include "rooms/bedroom/vaccum_cleaner_drag.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "rooms/bedroom/bedroom.h"
#include "rooms/common/drag_motion.h"
#include "rooms/common/scene_parts.h"

namespace game {

namespace {

// A dirt sprite starting at alpha 1 takes 143 fading calls, since 1 - 143 * 0.007 is about -0.001;
// the 144th call finds no alpha left and ends the job.
constexpr float kDirtStep = 0.007f;

// The dust must stay the first child, because it is found by index 0.
sh::ObjectRef dustOf(sh::ObjectRef cleaner) {
    if (cleaner.childCount() > 0) return cleaner.child(0);
    cleaner.engine()->log().error("scene fault: the vacuum cleaner has no dust child");
    return {};
}

}  // namespace

void VaccumCleanerDrag::lookups(sh::Lookups& l) {
    l.object("floordirt", "SpriteRenderer");
    l.object("cleanersound", "AudioSource");
    l.object("Bedroom", "Bedroom");
}

// The rest place is kept as a local position, so the release restores it with setLocalPosition()
// although the drag works in world positions.
void VaccumCleanerDrag::awake() {
    if (const auto* s = object().getComponent<sh::SpriteRenderer>()) sortorder = s->sortingOrder;
    pos = object().localPosition();
}

void VaccumCleanerDrag::onPointerDown() {
    offset = gripOffset(engine(), object().position(), screenPoint.z);
    playAudio(sceneObject(engine(), "cleanersound", "the cleaner's hum"), "the cleaner's hum");
    playParticles(dustOf(object()), "the cleaner's dust");
    raise(Notification::Down);
}

void VaccumCleanerDrag::onPointerDrag() {
    const sh::ObjectRef self = object();
    const auto p = dragTarget(engine(), offset, screenPoint.z);
    // Sampled before this frame's move: a clamped cleaner that stops changing stops cleaning.
    const bool moved = sampleMovement(a, cpos, self.position());
    // A target of (3.4, -2) becomes (2.85, -1.74); without a camera there is no target and the
    // cleaner stays put.
    if (p)
        self.setPosition({std::clamp(p->x, CleaningRect::kMinX, CleaningRect::kMaxX),
                          std::clamp(p->y, CleaningRect::kMinY, CleaningRect::kMaxY), 0});
    if (moved) clean();
    raise(Notification::Move);
}

void VaccumCleanerDrag::clean() {
    engine().log().print("b");
    const sh::ObjectRef dirt = sceneObject(engine(), "floordirt", "vacuuming");
    const float alpha = spriteColor(dirt).a;
    if (alpha > 0) {
        engine().log().print("c");
        setSpriteColor(dirt, {1, 1, 1, alpha - kDirtStep});
        return;
    }
    // Fetched before destroy(), as the cleanup below still needs the object once this component is
    // given up.
    const sh::ObjectRef self = object();
    destroy();
    destroyBoxCollider(self);
    sh::tween::kill(self);
    stopAudio(sceneObject(engine(), "cleanersound", "the cleaner's hum"), "the cleaner's hum");
    stopParticles(dustOf(self), "the cleaner's dust");
    if (auto* room = partOf<Bedroom>(sceneObject(engine(), "Bedroom", "the cleaner's call"),
                                     "the cleaner's call"))
        room->floorVacuumed.fire();
}

void VaccumCleanerDrag::onPointerUp() {
    const sh::ObjectRef self = object();
    engine().app().setCursorVisible(true);
    stopAudio(sceneObject(engine(), "cleanersound", "the cleaner's hum"), "the cleaner's hum");
    setSortingLayer(self, "Default");
    self.setLocalPosition(pos);
    stopParticles(dustOf(self), "the cleaner's dust");
    raise(Notification::Up);
}

}  // namespace game
