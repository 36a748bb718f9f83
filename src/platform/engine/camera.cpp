/*
 * Converts between world space and screen pixels for an orthographic view. One scale, twice
 * orthographicSize over the screen height, serves both axes, and the camera object's transform
 * carries points between its local space and the world. screenToWorld and worldToScreen mirror
 * each other, and screenPointToRay builds on the former.
 */
#include "platform/engine/camera.h"

#include "platform/engine/engine.h"

namespace sh {

Camera* Camera::main(Engine& engine) {
    for (const ObjectRef& o : engine.findAllWithTag("MainCamera")) {
        if (!o.activeInHierarchy()) continue;
        if (auto* c = o.getComponent<Camera>(); c && c->enabled()) return c;
    }
    return nullptr;
}

float Camera::halfWidth() const {
    return orthographicSize * float(engine().screenWidth()) / float(engine().screenHeight());
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    const float h = float(engine().screenHeight());
    // With orthographicSize 3.6 and a height of 720, this is 7.2 / 720 = 0.01 units per pixel.
    const float unitsPerPixel = 2.0f * orthographicSize / h;
    const Vec3 local{(screen.x - float(engine().screenWidth()) * 0.5f) * unitsPerPixel,
                     (screen.y - h * 0.5f) * unitsPerPixel, screen.z};
    return object().transformPoint(Vec3{local.x, local.y, local.z});
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const Vec3 local = object().inverseTransformPoint(world);
    const float h = float(engine().screenHeight());
    const float pixelsPerUnit = h / (2.0f * orthographicSize);
    return {local.x * pixelsPerUnit + float(engine().screenWidth()) * 0.5f,
            local.y * pixelsPerUnit + h * 0.5f, local.z};
}

Ray Camera::screenPointToRay(Vec3 screen) const {
    // Depth 0 puts the origin on the camera's own plane.
    const Vec3 origin = screenToWorld({screen.x, screen.y, 0});
    return {origin, object().rotation().rotate({0, 0, 1})};
}

}  // namespace sh
