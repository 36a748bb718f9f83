/*
 * Gives a flat collider its default size on waking and places its rectangle in the world's xy
 * plane.
 */
#include "platform/engine/box_collider_2d.h"

#include <cmath>

#include "platform/engine/sprite_renderer.h"

namespace sh {

void BoxCollider2D::awake() {
    if (size != Vec2{}) return;
    if (const auto* sprite = object().getComponent<SpriteRenderer>())
        size = sprite->size;
    else
        size = {1, 1};
}

OrientedRect BoxCollider2D::worldRect() const {
    const ObjectRef o = object();
    const Vec3 c = o.transformPoint({offset.x, offset.y, 0});
    const Vec3 x = o.rotation().rotate({1, 0, 0});
    const Vec3 s = o.lossyScale();
    OrientedRect r;
    r.center = {c.x, c.y};
    // Only the turn about z matters in the plane.
    const float len = std::sqrt(x.x * x.x + x.y * x.y);
    // An object turned edge-on leaves x with almost no length in the plane, so world x stands in
    // rather than dividing by nearly zero.
    r.axisX = len > 1e-6f ? Vec2{x.x / len, x.y / len} : Vec2{1, 0};
    // A quarter turn of axisX: {0.6, 0.8} gives {-0.8, 0.6}.
    r.axisY = {-r.axisX.y, r.axisX.x};
    r.half = {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f};
    r.z = c.z;
    return r;
}

}  // namespace sh
