#pragma once
// The base classes of colliders: Collider for boxes in space, Collider2D for flat ones. A
// collider takes part in pointer picking and trigger contacts while it is enabled, its object
// is active and neither is waiting to be destroyed. 3D colliders touch only 3D colliders, 2D
// only 2D. Shapes follow the object's world position, rotation and scale.

#include <optional>

#include "platform/engine/camera.h"
#include "platform/engine/component_type.h"
#include "platform/engine/oriented_box.h"

namespace sh {

class Collider : public ComponentOf<Collider> {
  public:
    static constexpr const char* kTypeName = "Collider";

    bool isTrigger = false;

    virtual OrientedBox worldBox() const = 0;
    // Distance (world units) to where the ray enters this collider, within maxDistance; none
    // while the collider takes no part (disabled, inactive, being destroyed).
    std::optional<float> raycast(const Ray& ray, float maxDistance) const;
    bool takesPart() const;

    void onEnable() override;
    void onDisable() override;
};

class Collider2D : public ComponentOf<Collider2D> {
  public:
    static constexpr const char* kTypeName = "Collider2D";

    bool isTrigger = false;

    virtual OrientedRect worldRect() const = 0;
    std::optional<float> raycast(const Ray& ray, float maxDistance) const;
    bool takesPart() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace sh
