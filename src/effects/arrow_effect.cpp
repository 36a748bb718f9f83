/*
 * Hands the x scaling to a looping tween at start, so no per-frame update is needed.
 */
#include "effects/arrow_effect.h"

#include "platform/paramtween/param_tween.h"

namespace game {

void ArrowEffect::start() {
    sh::ptween::scaleTo(
        object(), {{"x", 0.98}, {"loopType", "pingPong"}, {"speed", 0.1}, {"easeType", "Linear"}});
}

}  // namespace game
