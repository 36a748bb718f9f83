#include "effects/left_arrow_effect.h"

#include "platform/paramtween/param_tween.h"

namespace game {

void LeftArrowEffect::start() {
    const sh::Vec3 at = object().position();
    // The target ignores the object's depth: it always lies at z 0.
    sh::ptween::moveTo(object(), {{"position", sh::Vec3{at.x + 0.2f, at.y, 0}},
                                  {"easeType", "OutSine"},
                                  {"time", 0.5},
                                  {"loopType", "pingPong"}});
}

}  // namespace game
