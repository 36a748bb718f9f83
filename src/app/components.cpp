#include "app/components.h"

#include "platform/engine/box_collider.h"
#include "platform/engine/box_collider_2d.h"
#include "platform/engine/camera.h"
#include "platform/engine/sprite_renderer.h"

namespace app {

void registerAllComponents(sh::ComponentRegistry& registry) {
    // Engine layer
    registry.add<sh::Camera>();
    registry.add<sh::SpriteRenderer>();
    registry.add<sh::BoxCollider>();
    registry.add<sh::BoxCollider2D>();
    // Each game layer adds its classes below as it is built.
}

}  // namespace app
