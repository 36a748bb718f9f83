#pragma once
// Turning an object about its own z axis, as the wobbling and spinning effects do first.

#include "platform/engine/object_ref.h"

namespace game {

// Adds `degrees` about the object's own z axis to its local rotation.
void turnAboutOwnZ(sh::ObjectRef obj, float degrees);

}  // namespace game
