#pragma once
// The named-parameter tween library: move, scale and rotate tweens configured by a table
// (params.h), and stop, pause and resume of all such tweens of an object.
//
//   ptween::scaleTo(obj, {{"x", 0.9}, {"y", 0.9}, {"time", 0.7}, {"easetype", "OutSine"},
//                         {"loopType", "pingPong"}});
//
// Targets are absolute; axes the table does not name are left alone. "speed" (units, or degrees,
// per second) overrides "time": the duration is the distance from start to target divided by
// it. Loop types: none (once, then "oncomplete"), "loop" (to the target, back to the start, for
// ever) and "pingPong" (to the target and back, for ever); a looping tween calls "oncomplete"
// each time it reaches its target. Tweens belong to their object: they end quietly when it is
// gone, and only stop() ends them otherwise. Start values are taken when the delay has run out.

#include "platform/engine/object_ref.h"
#include "platform/paramtween/params.h"

namespace sh::ptween {

// The object's world position; "position" or "x", "y", "z".
void moveTo(ObjectRef obj, const Params& params);
// The local scale; "scale" or "x", "y", "z".
void scaleTo(ObjectRef obj, const Params& params);
// The local Euler angles (degrees); "rotation" or "x", "y", "z". Each start angle is taken in
// [0, 360) and each target corrected once by a full turn to within 180 degrees of it.
void rotateTo(ObjectRef obj, const Params& params);

// All parameter tweens of obj: ended without "oncomplete", halted, or let go on where they were.
void stop(ObjectRef obj);
void pause(ObjectRef obj);
void resume(ObjectRef obj);
// Parameter tweens of obj, paused ones included.
int count(ObjectRef obj);

}  // namespace sh::ptween
