#pragma once
// World-space box shapes of colliders and the two questions asked of them: where does a ray
// enter one, and do two of them overlap. Touching counts as overlapping.

#include <optional>

#include "platform/engine/camera.h"
#include "platform/engine/math.h"

namespace sh {

// A box with its own axes (unit length) and half extents along them, in world units.
struct OrientedBox {
    Vec3 center;
    Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 half;
};

// A flat rectangle in the plane z = `z`, turned about z; 2D colliders live here.
struct OrientedRect {
    Vec2 center;
    Vec2 axisX{1, 0}, axisY{0, 1};
    Vec2 half;
    float z = 0;
};

// Distance along the ray to where it enters the shape, if that is within [0, maxDistance].
// A ray that starts inside a box does not hit it (the camera is expected in front of the scene).
std::optional<float> rayEnters(const OrientedBox& box, const Ray& ray, float maxDistance);
std::optional<float> rayEnters(const OrientedRect& rect, const Ray& ray, float maxDistance);

bool overlaps(const OrientedBox& a, const OrientedBox& b);
bool overlaps(const OrientedRect& a, const OrientedRect& b);

}  // namespace sh
