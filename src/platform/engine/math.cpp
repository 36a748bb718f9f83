/*
 * Turns vectors by unit quaternions and converts between quaternions and Euler angles in degrees.
 * toEuler() relies on the exact axis order that fromEuler() composes, so the two must change
 * together.
 */
#include "platform/engine/math.h"

#include <algorithm>

namespace sh {

Vec3 Quat::rotate(Vec3 v) const {
    const Vec3 u{x, y, z};
    const auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    // Equals q * v * inverse(q) for a unit quaternion, with two cross products instead of two full
    // quaternion products.
    const Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat Quat::fromEuler(Vec3 d) {
    const auto axis = [](float deg, int which) {
        const float h = deg * kDegToRad * 0.5f;
        Quat q{0, 0, 0, std::cos(h)};
        (which == 0 ? q.x : which == 1 ? q.y : q.z) = std::sin(h);
        return q;
    };
    // Applied to a vector: first z, then x, then y.
    return axis(d.y, 1) * axis(d.x, 0) * axis(d.z, 2);
}

Vec3 Quat::toEuler() const {
    // Inverse of fromEuler's y * x * z composition.
    const float sx = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    Vec3 e;
    e.x = std::asin(sx);
    // Near x = ±90 degrees, y and z turn about the same line and cannot be told apart, so the
    // other branch gives the whole turn to y and sets z to 0.
    if (std::abs(sx) < 0.9999f) {
        e.y = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        e.z = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        e.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        e.z = 0;
    }
    // asin and atan2 also return negative angles: -90 becomes 270.
    const auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(e.x * kRadToDeg), wrap(e.y * kRadToDeg), wrap(e.z * kRadToDeg)};
}

}  // namespace sh
