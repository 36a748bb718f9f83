#include "effects/rotation.h"

#include "effects/turn_about_own_z.h"
#include "platform/paramtween/param_tween.h"

namespace game {

void Rotation::start() {
    turnAboutOwnZ(object(), 5);
    // From +5 the target is corrected to -14640: one run of 14645 degrees, then it stops.
    sh::ptween::rotateTo(object(), {{"z", -15000.0}, {"speed", 20.0}, {"easeType", "Linear"}});
}

}  // namespace game
