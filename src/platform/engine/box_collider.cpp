/*
 * Gives a box collider its default size on waking and works out its box in world space from the
 * object's transform.
 */
#include "platform/engine/box_collider.h"

#include <cmath>

#include "platform/engine/sprite_renderer.h"

namespace sh {

void BoxCollider::awake() {
    if (size != Vec3{}) return;
    if (const auto* sprite = object().getComponent<SpriteRenderer>())
        size = {sprite->size.x, sprite->size.y, 0.2f};
    else
        size = {1, 1, 1};
}

OrientedBox BoxCollider::worldBox() const {
    const ObjectRef o = object();
    const Quat r = o.rotation();
    const Vec3 s = o.lossyScale();
    OrientedBox b;
    b.center = o.transformPoint(center);
    b.axes[0] = r.rotate({1, 0, 0});
    b.axes[1] = r.rotate({0, 1, 0});
    b.axes[2] = r.rotate({0, 0, 1});
    // A mirrored object has a negative scale, and half extents must not be negative: size 2 at
    // scale -3 gives 3.
    b.half = {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f,
              std::abs(size.z * s.z) * 0.5f};
    return b;
}

}  // namespace sh
