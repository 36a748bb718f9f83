#include "effects/loop_rotate.h"

#include "platform/paramtween/param_tween.h"

namespace game {

void LoopRotate::start() {
    // From 0 the rotate tween corrects -1080 to -720: two turns, and the jump back is invisible.
    sh::ptween::rotateTo(
        object(), {{"z", -1080.0}, {"loopType", "loop"}, {"speed", 45.0}, {"easeType", "Linear"}});
}

}  // namespace game
