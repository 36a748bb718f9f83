/*
 * Starts a looping scale tween on the object and offers the one call that ends it.
 */
#include "effects/pulse_effect.h"

#include "platform/paramtween/param_tween.h"

namespace game {

void PulseEffect::start() {
    sh::ptween::scaleTo(
        object(),
        {{"x", 0.9}, {"y", 0.9}, {"time", 0.7}, {"easetype", "OutSine"}, {"loopType", "pingPong"}});
}

// The tweens are stopped even when the component is already gone.
void PulseEffect::removeFrom(sh::ObjectRef object) {
    if (auto* pulse = object.getComponent<PulseEffect>()) pulse->destroy();
    sh::ptween::stop(object);
}

}  // namespace game
