/*
 * Checks ray hits and overlaps for boxes and flat rects that may be turned about z. Two helpers
 * build shapes from a centre, half sizes and an angle in degrees, and the tests compare the
 * results with distances worked out by hand. The overlap tests run a table of cases, asking about
 * each pair in both orders.
 */
#include "platform/engine/oriented_box.h"

#include <gtest/gtest.h>

namespace sh {
namespace {

// The axes are the unit vectors turned by the same rotation, so they stay perpendicular and of
// length one; half holds half sizes, so 0.5 makes a box one unit wide.
OrientedBox boxAt(Vec3 c, Vec3 half, float turnZ = 0) {
    OrientedBox b{c, {}, half};
    const Quat q = Quat::fromEuler({0, 0, turnZ});
    b.axes[0] = q.rotate({1, 0, 0});
    b.axes[1] = q.rotate({0, 1, 0});
    b.axes[2] = q.rotate({0, 0, 1});
    return b;
}

OrientedRect rectAt(Vec2 c, Vec2 half, float turnZ = 0) {
    // The second axis is the first turned a quarter further, which gives (-sin, cos).
    const float r = turnZ * kDegToRad;
    return {c, {std::cos(r), std::sin(r)}, {-std::sin(r), std::cos(r)}, half, 0};
}

TEST(OrientedBox, RayEntersAtTheNearFace) {
    const Ray down{{0.2f, 0.3f, -10}, {0, 0, 1}};
    const OrientedBox b = boxAt({0, 0, 0}, {0.5f, 0.5f, 0.1f});
    ASSERT_TRUE(rayEnters(b, down, 100).has_value());
    // The near face lies at z = -0.1, so a ray from z = -10 travels 9.9 to it; a limit of 9.8
    // falls short.
    EXPECT_NEAR(*rayEnters(b, down, 100), 9.9f, 1e-5f);
    EXPECT_FALSE(rayEnters(b, down, 9.8f)) << "beyond the distance";
    EXPECT_FALSE(rayEnters(b, Ray{{0.6f, 0, -10}, {0, 0, 1}}, 100)) << "beside it";
    EXPECT_FALSE(rayEnters(b, Ray{{0, 0, 0}, {0, 0, 1}}, 100)) << "starting inside";
    EXPECT_FALSE(rayEnters(b, Ray{{0, 0, 5}, {0, 0, 1}}, 100)) << "behind the ray";
    // Turned by 45 degrees the corner reaches further out along x.
    EXPECT_TRUE(
        rayEnters(boxAt({0, 0, 0}, {0.5f, 0.5f, 0.1f}, 45), Ray{{0.65f, 0, -10}, {0, 0, 1}}, 100));
}

TEST(OrientedBox, RayMeetsRectInItsPlane) {
    const OrientedRect r{{1, 1}, {1, 0}, {0, 1}, {0.5f, 0.5f}, 2};
    // From z = -10 to the plane at z = 2 is 12, and the hit is 0.2 and 0.3 off centre, within the
    // half size of 0.5.
    EXPECT_NEAR(*rayEnters(r, Ray{{1.2f, 0.7f, -10}, {0, 0, 1}}, 100), 12, 1e-5f);
    EXPECT_FALSE(rayEnters(r, Ray{{1.6f, 1, -10}, {0, 0, 1}}, 100));
    EXPECT_FALSE(rayEnters(r, Ray{{1, 1, -10}, {1, 0, 0}}, 100)) << "parallel to the plane";
}

TEST(OrientedBox, OverlapCases) {
    // For the turned pairs, a half size of 0.5 at 45 degrees reaches 0.707 along x. At x = 1.1 the
    // other box begins at 0.6, so they meet. At (1.05, 1.05) the centres are 1.485 apart on the
    // diagonal, where the two reach only 0.5 + 0.707 = 1.207.
    struct Case {
        const char* what;
        OrientedBox a, b;
        bool overlap;
    } cases[] = {
        {"apart on x", boxAt({0, 0, 0}, {0.5f, 0.5f, 0.1f}),
         boxAt({1.2f, 0, 0}, {0.5f, 0.5f, 0.1f}), false},
        {"touching faces", boxAt({0, 0, 0}, {0.5f, 0.5f, 0.1f}),
         boxAt({1, 0, 0}, {0.5f, 0.5f, 0.1f}), true},
        {"inside", boxAt({0, 0, 0}, {2, 2, 2}), boxAt({0.5f, 0.5f, 0}, {0.1f, 0.1f, 0.1f}), true},
        {"apart in depth", boxAt({0, 0, 0}, {0.5f, 0.5f, 0.1f}),
         boxAt({0, 0, 0.5f}, {0.5f, 0.5f, 0.1f}), false},
        // Bounding boxes of the turned one would overlap; the shapes do not.
        {"turned corner short of it", boxAt({0, 0, 0}, {0.5f, 0.5f, 0.1f}, 45),
         boxAt({1.05f, 1.05f, 0}, {0.5f, 0.5f, 0.1f}), false},
        {"turned corner into it", boxAt({0, 0, 0}, {0.5f, 0.5f, 0.1f}, 45),
         boxAt({1.1f, 0, 0}, {0.5f, 0.5f, 0.1f}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(overlaps(c.a, c.b), c.overlap) << c.what;
        EXPECT_EQ(overlaps(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

TEST(OrientedBox, RectOverlapCases) {
    struct Case {
        const char* what;
        OrientedRect a, b;
        bool overlap;
    } cases[] = {
        {"apart", rectAt({0, 0}, {0.5f, 0.5f}), rectAt({0, 1.01f}, {0.5f, 0.5f}), false},
        {"overlapping", rectAt({0, 0}, {0.5f, 0.5f}), rectAt({0.9f, 0.9f}, {0.5f, 0.5f}), true},
        {"turned, short", rectAt({0, 0}, {0.5f, 0.5f}, 45), rectAt({1.05f, 1.05f}, {0.5f, 0.5f}),
         false},
        // Rects ignore depth: two at different z still touch.
        {"other depth", OrientedRect{{0, 0}, {1, 0}, {0, 1}, {0.5f, 0.5f}, 0},
         OrientedRect{{0.2f, 0}, {1, 0}, {0, 1}, {0.5f, 0.5f}, 3}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(overlaps(c.a, c.b), c.overlap) << c.what;
        EXPECT_EQ(overlaps(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

}  // namespace
}  // namespace sh
