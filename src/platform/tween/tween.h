#pragma once
// The fluent tween library: moves, rotations, scales, sprite colours and jumps of scene objects.
//
//   tween::moveTo(button, {3.11f, -2.08f, 0}, 0.7).ease(Ease::OutBack).delay(0.3)
//       .onComplete([this] { playButtonAnimator(); });
//
// A tween starts in the frame after it is made (or, when made by a completion step, at once with
// the time the finished tween left over), takes its start values when its delay has run out,
// and ends exactly on its target. A tween whose object is gone ends quietly, without its
// completion step. Durations and delays are seconds of game time.

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "platform/tween/ease.h"

namespace sh::tween {

class TweenManager;
struct TweenRecord;

// A handle to a tween; set its options in the expression that makes it. A handle to a finished
// or killed tween (or to none) does nothing. Handles must not outlive the engine.
class Tween {
  public:
    Tween() = default;
    Tween(TweenManager* manager, uint64_t id) : manager_(manager), id_(id) {}

    Tween& ease(Ease ease);        // default Linear
    Tween& delay(double seconds);  // before the start values are taken
    // Runs once when the tween reaches its target; not when it is killed or its object is gone.
    Tween& onComplete(std::function<void()> step);
    // The same, skipped when `owner` is gone by then: use it for steps that call back into a
    // component, which may be destroyed before the tween's object.
    Tween& onComplete(const Component& owner, std::function<void()> step) {
        return onComplete([ref = CompRefBase(&owner), step = std::move(step)] {
            if (ref.alive()) step();
        });
    }

    bool active() const;
    void kill() const;  // ends it where it is, without its completion step

  private:
    TweenRecord* record() const;
    TweenManager* manager_ = nullptr;
    uint64_t id_ = 0;
};

// Each returns a handle; on a missing object it logs the scene's fault and makes nothing.
Tween moveTo(ObjectRef obj, Vec3 world, double seconds);
Tween localMoveTo(ObjectRef obj, Vec3 local, double seconds);
// Each Euler angle (degrees) turns the shortest way to its target.
Tween localRotateTo(ObjectRef obj, Vec3 degrees, double seconds);
// The angles are added to the local rotation the tween starts from.
Tween localRotateBy(ObjectRef obj, Vec3 degrees, double seconds);
Tween scaleTo(ObjectRef obj, Vec3 localScale, double seconds);
// The colour of the object's SpriteRenderer (a scene fault, logged, when it has none).
Tween colorTo(ObjectRef obj, Color color, double seconds);
// Moves the local position to `local` while rising by `power` (world units, local y) and coming
// down `jumps` times; the ease shapes the whole jump.
Tween localJump(ObjectRef obj, Vec3 local, float power, int jumps, double seconds);

// Ends every tween of obj without completion steps.
void kill(ObjectRef obj);
// Tweens of obj that are running or waiting for their delay.
int count(ObjectRef obj);

}  // namespace sh::tween
