/*
 * Answers ray and overlap queries for turned boxes and flat rectangles by projecting them onto
 * axes. Rays are clipped against a box one axis at a time, or met with the rectangle's plane.
 * Overlap tests look for an axis on which the two shadows are apart, and one such axis settles the
 * answer. The shapes' axes must have unit length and be perpendicular, or the projected sizes are
 * wrong.
 */
#include "platform/engine/oriented_box.h"

#include <algorithm>
#include <cmath>

namespace sh {

namespace {

float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float component(Vec3 v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// Half the length of the box's shadow on the axis.
float radiusAlong(const OrientedBox& b, Vec3 axis) {
    return b.half.x * std::abs(dot(b.axes[0], axis)) + b.half.y * std::abs(dot(b.axes[1], axis)) +
           b.half.z * std::abs(dot(b.axes[2], axis));
}

bool separatedOn(const OrientedBox& a, const OrientedBox& b, Vec3 axis) {
    // Near-zero axes come from parallel edges; they separate nothing the face axes miss.
    if (dot(axis, axis) < 1e-12f) return false;
    // The axis need not have unit length, because both sides grow by the same factor. The strict
    // comparison makes touching boxes overlap.
    return std::abs(dot(b.center - a.center, axis)) > radiusAlong(a, axis) + radiusAlong(b, axis);
}

float radiusAlong(const OrientedRect& r, Vec2 axis) {
    return r.half.x * std::abs(dot(r.axisX, axis)) + r.half.y * std::abs(dot(r.axisY, axis));
}

}  // namespace

// Keeps the stretch of the ray that lies inside all the slabs checked so far, and misses once that
// stretch is empty. The result is a distance only if ray.direction has unit length.
std::optional<float> rayEnters(const OrientedBox& box, const Ray& ray, float maxDistance) {
    const Vec3 rel = ray.origin - box.center;
    float enter = -INFINITY, leave = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const float o = dot(rel, box.axes[i]);
        const float d = dot(ray.direction, box.axes[i]);
        const float h = component(box.half, i);
        // A ray parallel to this pair of faces never crosses them: it misses if it runs outside
        // them, and otherwise this axis sets no limit. This also avoids dividing by zero.
        if (std::abs(d) < 1e-9f) {
            if (std::abs(o) > h) return std::nullopt;
            continue;
        }
        // With h = 1, o = -5 and d = 1 the ray is inside the slab from 4 to 6. A negative d gives
        // the two in reverse order, hence the swap.
        float t0 = (-h - o) / d, t1 = (h - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    // A negative entry means that the ray starts inside the box or that the box lies behind it.
    if (enter < 0 || enter > maxDistance) return std::nullopt;
    return enter;
}

std::optional<float> rayEnters(const OrientedRect& rect, const Ray& ray, float maxDistance) {
    if (std::abs(ray.direction.z) < 1e-9f) return std::nullopt;
    const float t = (rect.z - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > maxDistance) return std::nullopt;
    const Vec3 p = ray.at(t);
    const Vec2 rel{p.x - rect.center.x, p.y - rect.center.y};
    if (std::abs(dot(rel, rect.axisX)) > rect.half.x ||
        std::abs(dot(rel, rect.axisY)) > rect.half.y)
        return std::nullopt;
    return t;
}

// Fifteen axes are enough for two boxes in space: three face directions of each, and the nine
// cross products of their edges, which catch boxes that pass edge to edge.
bool overlaps(const OrientedBox& a, const OrientedBox& b) {
    for (const Vec3& axis : a.axes)
        if (separatedOn(a, b, axis)) return false;
    for (const Vec3& axis : b.axes)
        if (separatedOn(a, b, axis)) return false;
    for (const Vec3& ea : a.axes)
        for (const Vec3& eb : b.axes)
            if (separatedOn(a, b, cross(ea, eb))) return false;
    return true;
}

// Compares x and y only, so rectangles at different z can overlap. In the plane the four side
// directions are enough.
bool overlaps(const OrientedRect& a, const OrientedRect& b) {
    const Vec2 d{b.center.x - a.center.x, b.center.y - a.center.y};
    for (const Vec2& axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::abs(dot(d, axis)) > radiusAlong(a, axis) + radiusAlong(b, axis)) return false;
    return true;
}

}  // namespace sh
