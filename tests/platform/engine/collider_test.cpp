/*
 * Checks the box colliders: the size they take when added, the world box a ray is tested against,
 * when they can be hit at all, and how scene text sets them up. The first three cases build
 * objects in code and ask the collider directly, without stepping a frame. The last goes the whole
 * way from JSON through the component registry to live objects.
 */
#include <gtest/gtest.h>

#include "app/components.h"
#include "platform/engine/scene_loader.h"
#include "platform/engine/sprite_renderer.h"
#include "pointer_scene.h"

namespace sh::test {
namespace {

using ColliderTest = PointerScene;

TEST_F(ColliderTest, AddedAtRunTimeFitsTheSprite) {
    ObjectRef withSprite = engine.createObject("item");
    // The sprite's size has to be set before the colliders are added, since they take it over at
    // that moment. The 3D box adds a depth of 0.2.
    withSprite.addComponent<SpriteRenderer>()->size = {2, 0.5f};
    EXPECT_EQ(withSprite.addComponent<BoxCollider>()->size, (Vec3{2, 0.5f, 0.2f}));
    EXPECT_EQ(withSprite.addComponent<BoxCollider2D>()->size, (Vec2{2, 0.5f}));

    ObjectRef bare = engine.createObject("bare");
    EXPECT_EQ(bare.addComponent<BoxCollider>()->size, (Vec3{1, 1, 1}));
    EXPECT_EQ(bare.addComponent<BoxCollider2D>()->size, (Vec2{1, 1}));
}

TEST_F(ColliderTest, ShapeFollowsWorldScaleAndCenter) {
    ObjectRef parent = engine.createObject("parent");
    parent.setLocalScale({2, 2, 1});
    ObjectRef o = engine.createObject("o", parent);
    o.setLocalPosition({1, 0, 0});
    auto* c = o.addComponent<BoxCollider>();
    c->size = {1, 1, 0.2f};
    c->center = {0.5f, 0, 0};
    // Centre: parent scale 2 times local x 1 gives 2, plus the scaled offset 2 * 0.5 makes 3. Half
    // size: 1 * 2 / 2 = 1, so the box spans x from 2 to 4.
    const OrientedBox b = c->worldBox();
    EXPECT_EQ(b.center, (Vec3{3, 0, 0}));
    EXPECT_EQ(b.half, (Vec3{1, 1, 0.1f}));
    // 3.9 is inside only because of the scale.
    EXPECT_TRUE(c->raycast(Ray{{3.9f, 0, -10}, {0, 0, 1}}, 100));
    EXPECT_FALSE(c->raycast(Ray{{4.1f, 0, -10}, {0, 0, 1}}, 100));
}

TEST_F(ColliderTest, TakesNoPartWhileDisabledInactiveOrBeingDestroyed) {
    const Ray ray{{0, 0, -10}, {0, 0, 1}};
    ObjectRef o = box("o", {0, 0, 0});
    auto* c = o.getComponent<BoxCollider>();
    EXPECT_TRUE(c->raycast(ray, 100));
    c->setEnabled(false);
    EXPECT_FALSE(c->raycast(ray, 100));
    c->setEnabled(true);
    o.setActive(false);
    EXPECT_FALSE(c->raycast(ray, 100));
    o.setActive(true);
    c->destroy();
    // destroy() only queues the component and no frame has run, so the pointer is still valid
    // here, yet the ray must already miss.
    EXPECT_FALSE(c->raycast(ray, 100));
}

TEST_F(ColliderTest, SceneFilesNameBothKinds) {
    ComponentRegistry registry;
    app::registerAllComponents(registry);
    const auto parsed = parseSceneText(R"({"scene": "S", "objects": [
        {"name": "bin", "components": [{"type": "BoxCollider", "isTrigger": true,
                                         "size": [2, 1, 0.5], "center": [0, 0.5, 0]}]},
        {"name": "crack", "components": [{"type": "SpriteRenderer", "size": [3, 3]},
                                           {"type": "BoxCollider2D", "offset": [1, 0]}]}]})",
                                       "s.json", registry);
    // The message is built only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().text();
    instantiateScene(engine, *parsed.scene);
    const auto* bin = engine.find("bin").getComponent<BoxCollider>();
    ASSERT_NE(bin, nullptr);
    EXPECT_TRUE(bin->isTrigger);
    EXPECT_EQ(bin->size, (Vec3{2, 1, 0.5f}));
    EXPECT_EQ(bin->center, (Vec3{0, 0.5f, 0}));
    const auto* crack = engine.find("crack").getComponent<BoxCollider2D>();
    ASSERT_NE(crack, nullptr);
    EXPECT_EQ(crack->size, (Vec2{3, 3})) << "an unsized one fits the sprite";
    EXPECT_EQ(crack->offset, (Vec2{1, 0}));
}

}  // namespace
}  // namespace sh::test
