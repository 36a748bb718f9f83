/*
 * Fades a job's spots while the tool is dragged over them, and ends the drag once none is left to
 * clear. Each drag frame moves the tool, looks for a spot under its working point, switches sound
 * and particles to match, and turns the time gathered in unspent_ into lost alpha. Leaving the
 * spots or releasing the tool drops time not yet used.
 */
#include "rooms/common/tool_drag.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/paramtween/param_tween.h"
#include "rooms/common/pick_sound.h"
#include "rooms/common/scene_parts.h"

namespace game {

namespace {

// A long stall is not work: a tool held still for a while and then moved once cleans one step.
constexpr double kLongestStep = 0.1;

}  // namespace

// The rooms attach this at run time and declare what its job names.
void ToolDrag::lookups(sh::Lookups& l) {
    pickSoundLookups(l);
}

void ToolDrag::onPointerDown() {
    grip();
    playPickSound(engine());
    setSortingLayer(object(), "ConsentButtons");
    // The pulse halts while the tool is held.
    sh::ptween::pause(object());
    raise(Notification::Down);
}

void ToolDrag::onPointerDrag() {
    followFinger();
    // Sampled in every drag frame, also away from a spot, so that movement made elsewhere is not
    // taken for rubbing later.
    const bool moved = this->moved();
    const sh::ObjectRef spot = spotUnder();
    if (!spot) {
        unspent_ = 0;
        setWorking(false);
        raise(Notification::Move);
        return;
    }
    setWorking(true);
    unspent_ += engine().clock().deltaTime;
    if (job_.works == Works::WhileHeld || moved) {
        // A cloth held still for 0.5 s and then moved works for 0.1 s; with seconds = 1 the spot
        // loses 0.1 of its alpha, not 0.5.
        const double work = std::min(unspent_, kLongestStep);
        unspent_ = 0;
        sh::Color c = spriteColor(spot);
        c.a = std::max(0.0f, c.a - float(work / job_.seconds));
        setSpriteColor(spot, c);
        if (allClear()) {
            finish();
            return;
        }
    }
    raise(Notification::Move);
}

void ToolDrag::onPointerUp() {
    setWorking(false);
    unspent_ = 0;
    setSortingLayer(object(), "Default");
    goBack();
    sh::ptween::resume(object());
    raise(Notification::Up);
}

sh::ObjectRef ToolDrag::spotUnder() const {
    const sh::Vec3 at = object().position() + job_.reach;
    for (const sh::ObjectRef& spot : job_.spots)
        if (spot && spriteColor(spot).a > 0 && spriteBoxHolds(spot, at)) return spot;
    return {};
}

bool ToolDrag::allClear() const {
    return std::none_of(job_.spots.begin(), job_.spots.end(),
                        [](const sh::ObjectRef& s) { return s && spriteColor(s).a > 0; });
}

void ToolDrag::setWorking(bool on) {
    // Called in every drag frame, so acting just on a change keeps the sound and particles from
    // being started afresh each time.
    if (on == working_) return;
    working_ = on;
    if (job_.sound) (on ? playAudio : stopAudio)(job_.sound, "a tool's sound");
    if (job_.particles) (on ? playParticles : stopParticles)(job_.particles, "a tool's particles");
}

void ToolDrag::finish() {
    setWorking(false);
    destroy();
    destroyBoxCollider(object());
    setSortingLayer(object(), "Default");
    // Runs last, when the tool has already stopped working and its drag and collider have been
    // told to go.
    if (job_.cleaned) job_.cleaned();
}

}  // namespace game
