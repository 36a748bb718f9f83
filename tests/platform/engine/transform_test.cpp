// World transforms are kept between reads: every read must give exactly what composing the chain
// from the root gives, whatever was moved, turned, scaled or re-parented before it.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "test_components.h"

namespace sh::test {
namespace {

struct World {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// The chain composed from the root on every call, from local values only.
World composed(ObjectRef o) {
    const Quat local = Quat::fromEuler(o.localEulerAngles());
    if (!o.parent()) return {o.localPosition(), local, o.localScale()};
    const World p = composed(o.parent());
    return {p.position + p.rotation.rotate(scaled(p.scale, o.localPosition())), p.rotation * local,
            scaled(p.scale, o.localScale())};
}

// Equal as floats (so +0 and -0 are one value): a kept value that went stale differs at once.
void expectSame(ObjectRef o, const std::string& step) {
    const World w = composed(o);
    const Quat q = o.rotation();
    EXPECT_EQ(o.position(), w.position) << o.name() << " after " << step;
    EXPECT_EQ(o.lossyScale(), w.scale) << o.name() << " after " << step;
    EXPECT_TRUE(q.x == w.rotation.x && q.y == w.rotation.y && q.z == w.rotation.z &&
                q.w == w.rotation.w)
        << o.name() << " after " << step;
}

TEST(Transform, KeptWorldValuesMatchTheComposedChainAfterEveryKindOfChange) {
    Engine engine(quietConfig());
    std::vector<ObjectRef> all;
    for (int i = 0; i < 12; ++i) {
        // Three levels and more: each object hangs under one made before it, or at the root.
        const ObjectRef parent =
            i > 0 && i % 4 != 0 ? all[size_t(std::max(0, i - 1 - i % 2))] : ObjectRef{};
        all.push_back(engine.createObject("o" + std::to_string(i), parent));
        all.back().setLocalPosition({float(i) * 0.5f, 1, 0});
    }
    std::mt19937 rng(7);
    const auto pick = [&] { return all[rng() % all.size()]; };
    const auto value = [&] { return float(int(rng() % 200) - 100) / 25.0f; };
    for (int step = 0; step < 400; ++step) {
        const ObjectRef o = pick();
        std::string what;
        switch (rng() % 7) {
            case 0:
                o.setLocalPosition({value(), value(), 0});
                what = "setLocalPosition";
                break;
            case 1:
                o.setPosition({value(), value(), 0});
                what = "setPosition";
                break;
            case 2:
                o.setLocalScale({value(), value(), 1});
                what = "setLocalScale";
                break;
            case 3:
                o.setLocalEulerAngles({0, 0, rng() % 3 == 0 ? 0 : value() * 20});
                what = "setLocalEulerAngles";
                break;
            case 4:
                o.setParent(pick(), /*keepWorld=*/rng() % 2 == 0);  // a cycle is refused and logged
                what = "setParent";
                break;
            case 5:
                o.setParent({});
                what = "setParent(root)";
                break;
            default:
                what = "a read";
                break;
        }
        // Read a few, not all, so that some stay unread across several changes.
        expectSame(pick(), what);
        expectSame(pick(), what);
    }
    for (const ObjectRef& o : all) expectSame(o, "the last step");
}

TEST(Transform, AnUnturnedObjectHasExactlyZeroAnglesAndIdentityRotation) {
    Engine engine(quietConfig());
    const ObjectRef p = engine.createObject("p");
    const ObjectRef c = engine.createObject("c", p);
    p.setLocalScale({2, 2, 1});
    c.setLocalPosition({0.1f, 0.2f, 0});
    EXPECT_EQ(c.eulerAngles(), (Vec3{}));
    EXPECT_EQ(c.rotation().w, 1.0f);
    EXPECT_EQ(c.position(), (Vec3{0.2f, 0.4f, 0}));
    p.setLocalEulerAngles({0, 0, 90});
    EXPECT_NEAR(c.eulerAngles().z, 90, 1e-3);
    p.setLocalEulerAngles({});
    EXPECT_EQ(c.eulerAngles(), (Vec3{}));
}

}  // namespace
}  // namespace sh::test
