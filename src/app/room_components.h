#pragma once
// The rooms' component classes: every room folder's registerComponents, called from a list that
// the build makes from the folders under src/rooms/ (src/CMakeLists.txt).

#include "platform/engine/component_type.h"

namespace app {

void registerRoomComponents(sh::ComponentRegistry& registry);

}  // namespace app
