#pragma once
// Every component class of the game and of the engine layer, by name, for scene files.

#include "platform/engine/component_type.h"

namespace app {

void registerAllComponents(sh::ComponentRegistry& registry);

}  // namespace app
