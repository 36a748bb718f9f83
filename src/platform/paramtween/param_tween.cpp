/*
 * Hands each call on an object to the ParamTweenManager of that object's engine. The makers read
 * their table at once, so its faults are logged during the call. Stop, pause and resume only set
 * flags on the records, which the manager heeds when it steps.
 */
#include "platform/paramtween/param_tween.h"

#include "platform/paramtween/param_tween_manager.h"

namespace sh::ptween {

namespace {

void start(ObjectRef obj, Kind kind, const Params& params, const char* operation) {
    const ObjectData* d = obj.require(operation);
    if (!d) return;
    Engine& engine = *obj.engine();
    engine.service<ParamTweenManager>().add(obj, kind,
                                            readParams(kind, params, engine.log(), d->name));
}

template <class F>
void forEachOf(ObjectRef obj, const char* operation, F&& f) {
    if (obj.require(operation)) obj.engine()->service<ParamTweenManager>().forEachOf(obj, f);
}

}  // namespace

void moveTo(ObjectRef obj, const Params& params) {
    start(obj, Kind::Move, params, "ptween moveTo");
}

void scaleTo(ObjectRef obj, const Params& params) {
    start(obj, Kind::Scale, params, "ptween scaleTo");
}

void rotateTo(ObjectRef obj, const Params& params) {
    start(obj, Kind::Rotate, params, "ptween rotateTo");
}

void stop(ObjectRef obj) {
    forEachOf(obj, "ptween stop", [](ParamTweenRecord& r) { r.dead = true; });
}

void pause(ObjectRef obj) {
    forEachOf(obj, "ptween pause", [](ParamTweenRecord& r) { r.paused = true; });
}

void resume(ObjectRef obj) {
    // A paused tween gathers neither delay nor run time, so it goes on from the same point.
    forEachOf(obj, "ptween resume", [](ParamTweenRecord& r) { r.paused = false; });
}

int count(ObjectRef obj) {
    int n = 0;
    // Tests obj directly instead of through require(): no object simply counts as 0.
    if (obj) obj.engine()->service<ParamTweenManager>().forEachOf(obj, [&](auto&) { ++n; });
    return n;
}

}  // namespace sh::ptween
