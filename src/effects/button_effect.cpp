/*
 * Sets one end of the swing by hand, then lets a ping-pong tween do the rest.
 */
#include "effects/button_effect.h"

#include "effects/turn_about_own_z.h"
#include "platform/paramtween/param_tween.h"

namespace game {

void ButtonEffect::start() {
    // For an object at 0, the sweep is 10 degrees, about 0.22 s at 45 a second.
    turnAboutOwnZ(object(), 5);
    sh::ptween::rotateTo(
        object(), {{"z", -5.0}, {"loopType", "pingPong"}, {"speed", 45.0}, {"easeType", "Linear"}});
}

}  // namespace game
