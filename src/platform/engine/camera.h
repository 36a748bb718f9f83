#pragma once
// The orthographic camera. Screen points are in pixels of the game view with the origin at its
// bottom-left corner and y up; z of a screen point is the depth in front of the camera.
// The camera looks along +z (objects in front of it have a larger z).

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"

namespace sh {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public ComponentOf<Camera> {
  public:
    static constexpr const char* kTypeName = "Camera";
    template <class V>
    void fields(V& v) {
        v("orthographicSize", orthographicSize);
        v("backgroundColor", backgroundColor);
    }

    float orthographicSize = 3.6f;  // half the view's height in world units
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    // The enabled camera on an active object tagged "MainCamera"; nullptr when there is none.
    static Camera* main(Engine& engine);

    float halfWidth() const;
    Vec3 screenToWorld(Vec3 screen) const;
    Vec3 worldToScreen(Vec3 world) const;
    Ray screenPointToRay(Vec3 screen) const;
};

}  // namespace sh
