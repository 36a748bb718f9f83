/*
 * Gives the generic ItemDrag its mirror behaviour by hanging a function on onDragStep, which runs
 * after the tool has moved in a drag event. The bottle's function acts once, on entering the
 * mirror area, while the towel's fades the dirt over many steps. Both end the drag before firing
 * the signal that resumes Bedroom::mirror().
 */
#include "rooms/bedroom/mirror_tools.h"

#include "platform/engine/engine.h"
#include "rooms/bedroom/bedroom.h"
#include "rooms/common/draggable.h"
#include "rooms/common/item_drag.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/stroke.h"

namespace game {

namespace {

constexpr float kRubStep = 0.05f;

// Tells the bedroom's mirror task that this tool's step is done.
void handOverTo(sh::Engine& engine, sh::Signal Bedroom::*step) {
    if (auto* room =
            partOf<Bedroom>(sceneObject(engine, "Bedroom", "a tool's call"), "a tool's call"))
        (room->*step).fire();
}

void sprayWhenOnMirror(ItemDrag& drag) {
    if (!insideMirrorArea(drag.object().position())) return;
    drag.finish();
    handOverTo(drag.engine(), &Bedroom::sprayOnMirror);
}

void rubMirror(ItemDrag& drag) {
    // ItemDrag calls moved() before this step, so `a` is current: a towel at rest leaves it at 1
    // and rubs nothing.
    if (drag.a != 0 || !insideMirrorArea(drag.object().position())) return;
    sh::Engine& engine = drag.engine();
    const sh::ObjectRef dirt = sceneObject(engine, "mirrordirt", "rubbing the mirror");
    const sh::ObjectRef rubbing = sceneObject(engine, "rubbing", "rubbing the mirror");
    const float alpha = spriteColor(dirt).a;
    if (alpha > 0) {
        if (!audioPlaying(rubbing, "rubbing sound")) playAudio(rubbing, "rubbing sound");
        // The dirt's alpha is the only record of progress, so a towel released halfway goes on
        // from there when picked up again.
        setSpriteColor(dirt, {1, 1, 1, alpha - strokeStep(engine, kRubStep)});
        return;
    }
    drag.finish();
    if (audioPlaying(rubbing, "rubbing sound")) stopAudio(rubbing, "rubbing sound");
    handOverTo(engine, &Bedroom::mirrorRubbed);
}

}  // namespace

void makeSprayBottleDraggable(sh::ObjectRef bottle) {
    // No pulse is attached, and a missing bottle gives nullptr, which leaves no step to set.
    if (auto* drag = makeDraggable<ItemDrag>(bottle, Pulse::Off))
        drag->onDragStep = sprayWhenOnMirror;
}

void makeTowelDraggable(sh::ObjectRef towel) {
    if (auto* drag = makeDraggable<ItemDrag>(towel, Pulse::Off)) drag->onDragStep = rubMirror;
}

bool insideMirrorArea(sh::Vec3 p) {
    return p.x > -1.38f && p.x < 2.17f && p.y > -2.31f && p.y < 2.2f;
}

}  // namespace game
