/*
 * Builds tween records and hands them to the engine's TweenManager; nothing here advances them.
 * The motion functions pack their target into four floats and go through make(). A Tween handle
 * keeps only a manager and an id, so each option call looks the record up again and changes it in
 * place.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/tween/tween_manager.h"

namespace sh::tween {

namespace {

// Gives an empty handle when require() refuses the object, so options chained onto it do nothing.
// A negative duration becomes 0.
Tween make(ObjectRef obj, const char* operation, TweenRecord r, double seconds) {
    if (!obj.require(operation)) return {};
    r.target = obj;
    r.duration = std::max(0.0, seconds);
    return obj.engine()->service<TweenManager>().add(std::move(r));
}

Tween make(ObjectRef obj, const char* operation, Kind kind, std::array<float, 4> to,
           double seconds) {
    return make(obj, operation, TweenRecord{.kind = kind, .to = to}, seconds);
}

}  // namespace

// A killed record can still be found in the manager, so a dead one counts as gone.
TweenRecord* Tween::record() const {
    if (!manager_) return nullptr;
    TweenRecord* r = manager_->find(id_);
    return r && !r->dead ? r : nullptr;
}

Tween& Tween::ease(Ease e) {
    if (TweenRecord* r = record()) r->ease = e;
    return *this;
}

Tween& Tween::delay(double seconds) {
    if (TweenRecord* r = record()) r->delay = std::max(0.0, seconds);
    return *this;
}

// Assigns the step, so a second call replaces the first rather than adding to it.
Tween& Tween::onComplete(std::function<void()> step) {
    if (TweenRecord* r = record()) r->onComplete = std::move(step);
    return *this;
}

bool Tween::active() const {
    return record() != nullptr;
}

// Only marks the record instead of erasing it; from then on record() gives nullptr, so later
// options on any handle to it are ignored.
void Tween::kill() const {
    if (TweenRecord* r = record()) r->dead = true;
}

Tween moveTo(ObjectRef obj, Vec3 world, double seconds) {
    return make(obj, "tween moveTo", Kind::Move, valuesOf(world), seconds);
}

Tween localMoveTo(ObjectRef obj, Vec3 local, double seconds) {
    return make(obj, "tween localMoveTo", Kind::LocalMove, valuesOf(local), seconds);
}

Tween localRotateTo(ObjectRef obj, Vec3 degrees, double seconds) {
    return make(obj, "tween localRotateTo", Kind::LocalRotate, valuesOf(degrees), seconds);
}

Tween localRotateBy(ObjectRef obj, Vec3 degrees, double seconds) {
    return make(obj, "tween localRotateBy", Kind::LocalRotateBy, valuesOf(degrees), seconds);
}

Tween scaleTo(ObjectRef obj, Vec3 localScale, double seconds) {
    return make(obj, "tween scaleTo", Kind::Scale, valuesOf(localScale), seconds);
}

Tween colorTo(ObjectRef obj, Color color, double seconds) {
    return make(obj, "tween colorTo", Kind::Color, valuesOf(color), seconds);
}

Tween localJump(ObjectRef obj, Vec3 local, float power, int jumps, double seconds) {
    // A jump has settings beyond its target, so it fills in the record itself; a negative jump
    // count becomes 0.
    return make(obj, "tween localJump",
                TweenRecord{.kind = Kind::LocalJump,
                            .jumps = std::max(0, jumps),
                            .jumpPower = power,
                            .to = valuesOf(local)},
                seconds);
}

void kill(ObjectRef obj) {
    if (obj.require("tween kill")) obj.engine()->service<TweenManager>().kill(obj);
}

int count(ObjectRef obj) {
    // A plain test instead of require(): asking about a missing object simply counts 0.
    if (!obj) return 0;
    return obj.engine()->service<TweenManager>().count(obj);
}

}  // namespace sh::tween
