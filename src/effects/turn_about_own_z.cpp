/*
 * Multiplies the extra turn on the right of the local rotation, so it acts about the object's
 * already turned z.
 */
#include "effects/turn_about_own_z.h"

namespace game {

void turnAboutOwnZ(sh::ObjectRef obj, float degrees) {
    const sh::Quat local = sh::Quat::fromEuler(obj.localEulerAngles());
    obj.setLocalEulerAngles((local * sh::Quat::fromEuler({0, 0, degrees})).toEuler());
}

}  // namespace game
