/*
 * Drives the living room's discs, spray bottle and wiper under the finger. A press starts the
 * spray or shows a disc's silhouette, each drag frame moves the object and tries its job, and a
 * release undoes the press and sends the object back. Spraying and wiping store their progress in
 * the alpha of a patch's foam layer, so a patch can be finished in several strokes. A finished
 * patch sets a LivingWindows flag, which the controller's window sequence waits on; a placed disc
 * is recorded by its silhouette moving under alldiscs.
 */
#include "rooms/living/living_room_drag.h"

#include "effects/pulse_effect.h"
#include "platform/engine/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/paramtween/param_tween.h"
#include "rooms/common/drag_motion.h"
#include "rooms/common/pick_sound.h"
#include "rooms/common/placing.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette.h"
#include "rooms/common/stroke.h"
#include "rooms/living/living.h"

namespace game {

namespace {

// If strokeStep returned these as they stand, a patch would need about 112 spraying frames (1 /
// 0.009) but only about 20 wiping ones (1 / 0.05).
constexpr float kSprayStep = 0.009f;
constexpr float kWipeStep = 0.05f;

sh::Color whiteWithAlpha(float a) {
    return {1, 1, 1, a};
}

// The bottle's first child runs the spray animation, its second the mist.
sh::ObjectRef sprayPart(sh::ObjectRef bottle, int index) {
    return childOf(bottle, index, "the spray bottle");
}

sh::Animator* sprayAnimation(sh::ObjectRef bottle) {
    return partOf<sh::Animator>(sprayPart(bottle, 0), "the spray animation");
}

// The patch's spray layer: its first child.
sh::ObjectRef foamOf(sh::ObjectRef patch) {
    return childOf(patch, 0, "the spray layer");
}

}  // namespace

// The bounds are exclusive on both axes: (1.67, 0) is outside. A tool beyond them leaves the
// patches alone even if it is over a patch's sprite box.
bool insideWindowArea(sh::Vec3 p) {
    return p.x > -3.16f && p.x < 1.67f && p.y > -3.11f && p.y < 1.26f;
}

// The controller attaches this at run time; it declares what it needs here.
void LivingRoomDrag::lookups(sh::Lookups& l) {
    pickSoundLookups(l);
    l.object("alldiscs");
    l.object("window-dirt1", "SpriteRenderer");
    l.object("window-dirt2", "SpriteRenderer");
    l.object("spray", "AudioSource");
    l.object("rubbing", "AudioSource");
}

bool LivingRoomDrag::isSpray() const {
    return object().name() == "Cleaner-spray";
}
bool LivingRoomDrag::isWiper() const {
    return object().name() == "viper";
}

void LivingRoomDrag::onPointerDown() {
    const sh::ObjectRef self = object();
    grip();
    playPickSound(engine());
    if (isSpray()) {
        setSortingLayer(self, "ConsentButtons");
        if (auto* spraying = sprayAnimation(self)) spraying->setEnabled(true);
        playParticles(sprayPart(self, 1), "the spray mist");
    }
    if (isWiper()) setSortingLayer(self, "ConsentButtons");
    if (self.compareTag("Discs")) {
        showShadow(sceneObject(engine(), silhouetteName(self.name()), "a disc's silhouette"));
        setSortingLayer(self, "ConsentButtons");
    }
    // The pulse halts while the object is held.
    sh::ptween::pause(self);
    raise(Notification::Down);
}

void LivingRoomDrag::onPointerDrag() {
    const sh::ObjectRef self = object();
    followFinger();
    const bool moved = this->moved();
    if (self.compareTag("Discs")) placeDisc(self.name(), silhouetteName(self.name()));
    const bool acting = moved && insideWindowArea(self.position());
    if (acting && isSpray())
        if (const sh::ObjectRef patch = patchUnder()) spray(patch);
    if (acting && isWiper())
        if (const sh::ObjectRef patch = patchUnder()) wipe(patch);
    raise(Notification::Move);
}

void LivingRoomDrag::onPointerUp() {
    const sh::ObjectRef self = object();
    engine().app().setCursorVisible(true);
    setSortingLayer(self, "Default");
    goBack();
    if (isSpray()) {
        if (auto* spraying = sprayAnimation(self)) {
            spraying->rebind();
            spraying->setEnabled(false);
        }
        stopParticles(sprayPart(self, 1), "the spray mist");
        // The sound is started by spray(), not by the press, so a release without a stroke on a
        // patch may find it silent.
        const sh::ObjectRef sound = sceneObject(engine(), "spray", "the spray sound");
        if (audioPlaying(sound, "the spray sound")) stopAudio(sound, "the spray sound");
    }
    if (self.compareTag("Discs"))
        hideSilhouette(sceneObject(engine(), silhouetteName(self.name()), "a disc's silhouette"));
    sh::ptween::resume(self);
    raise(Notification::Up);
}

sh::ObjectRef LivingRoomDrag::patchUnder() const {
    const sh::Vec3 p = object().position();
    // Where the two sprite boxes overlap, the first name wins, so one frame works on one patch
    // only. No hit gives an empty reference, and the caller skips the stroke.
    for (const char* name : {"window-dirt1", "window-dirt2"}) {
        const sh::ObjectRef patch = sceneObject(engine(), name, "the window");
        if (patch && spriteBoxHolds(patch, p)) return patch;
    }
    return {};
}

void LivingRoomDrag::spray(sh::ObjectRef patch) {
    const sh::ObjectRef foam = foamOf(patch);
    if (!foam) return;
    const sh::ObjectRef sound = sceneObject(engine(), "spray", "the spray sound");
    const float f = spriteColor(foam).a;
    if (f < 1) {
        if (!audioPlaying(sound, "the spray sound")) playAudio(sound, "the spray sound");
        setSpriteColor(foam, whiteWithAlpha(f + strokeStep(engine(), kSprayStep)));
        return;
    }
    // Reached one moving frame after the foam fills: at 0.995 a step of 0.009 gives 1.004, and the
    // next frame lands here. Further frames just set the flag again.
    if (audioPlaying(sound, "the spray sound")) stopAudio(sound, "the spray sound");
    setSortingLayer(object(), "Default");
    // Here window-dirt1 sets side 2, while wipe pairs it with side 1. The sequence waits for both
    // flags of a pair, so the crossing makes no difference to it.
    LivingWindows& w = Living::windows(engine());
    (patch.name() == "window-dirt1" ? w.windowSide2 : w.windowSide1) = true;
}

void LivingRoomDrag::wipe(sh::ObjectRef patch) {
    const sh::ObjectRef foam = foamOf(patch);
    if (!foam) return;
    const sh::ObjectRef sound = sceneObject(engine(), "rubbing", "the wiping sound");
    const float f = spriteColor(foam).a;
    // No foam counts as wiped, so an unsprayed patch would pass at once; the sequence makes the
    // wiper draggable only after both are sprayed.
    if (f > 0) {
        if (!audioPlaying(sound, "the wiping sound")) playAudio(sound, "the wiping sound");
        setSpriteColor(foam, whiteWithAlpha(f - strokeStep(engine(), kWipeStep)));
        // The dirt under the foam fades by the same step; only the foam decides when the patch is
        // done.
        setSpriteColor(patch,
                       whiteWithAlpha(spriteColor(patch).a - strokeStep(engine(), kWipeStep)));
        return;
    }
    if (audioPlaying(sound, "the wiping sound")) stopAudio(sound, "the wiping sound");
    setSortingLayer(object(), "Default");
    LivingWindows& w = Living::windows(engine());
    (patch.name() == "window-dirt1" ? w.windowCleanSide1 : w.windowCleanSide2) = true;
}

void LivingRoomDrag::placeDisc(const std::string& firstObj, const std::string& secObj) {
    const sh::ObjectRef disc = sceneObject(engine(), firstObj, "placing a disc");
    const sh::ObjectRef silhouette = sceneObject(engine(), secObj, "placing a disc");
    if (!disc || !silhouette ||
        !onSilhouette(disc.position(), silhouette.position(), placeTolerance(engine())))
        return;
    if (auto* drag = disc.getComponent<LivingRoomDrag>()) drag->destroy();
    PulseEffect::removeFrom(disc);
    settleOnSilhouette(engine(), disc, silhouette);
    // The silhouette, not the disc, joins the group that the TV task counts, one child per placed
    // disc.
    silhouette.setParent(sceneObject(engine(), "alldiscs", "placing a disc"));
}

}  // namespace game
