#include "effects/down_arrow_effect.h"

#include "platform/paramtween/param_tween.h"

namespace game {

void DownArrowEffect::start() {
    const sh::Vec3 at = object().position();
    // The target ignores the object's depth: it always lies at z 0.
    sh::ptween::moveTo(object(), {{"position", sh::Vec3{at.x, at.y - 0.2f, 0}},
                                  {"easeType", "OutSine"},
                                  {"time", 0.5},
                                  {"loopType", "pingPong"}});
}

}  // namespace game
