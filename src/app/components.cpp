#include "app/components.h"

#include "platform/engine/camera.h"

namespace app {

void registerAllComponents(sh::ComponentRegistry& registry) {
    // Engine layer
    registry.add<sh::Camera>();
    // Each game layer adds its classes below as it is built.
}

}  // namespace app
