/*
 * Checks the list of things to draw that buildDrawList makes from the engine's scene: what is in
 * it, in what order, and with what transform and colour. Tests set up sprites, labels and
 * particles, then compare the names read back through pictures() or look at single items. The last
 * test changes a tree of sprites at random for 200 frames and compares the list with an order
 * worked out from scratch each time.
 */
#include "platform/engine/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/engine/engine.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_label.h"

namespace {

class DrawListTest : public ::testing::Test {
  protected:
    // The object's name doubles as its picture, so the lists that pictures() returns read as
    // object names.
    sh::SpriteRenderer* sprite(const std::string& name, const std::string& layer, int order,
                               sh::ObjectRef parent = {}) {
        auto* r = engine.createObject(name, parent).addComponent<sh::SpriteRenderer>();
        r->sprite = name;
        r->sortingLayer = layer;
        r->sortingOrder = order;
        return r;
    }
    std::vector<std::string> pictures() {
        sh::buildDrawList(engine, items);
        std::vector<std::string> out;
        for (const auto& d : items)
            out.push_back(d.kind == sh::DrawItem::Kind::Text ? d.text : d.picture);
        return out;
    }
    sh::Engine engine{{.echoLog = false}};
    std::vector<sh::DrawItem> items;
};

TEST_F(DrawListTest, LayerThenOrderThenSceneOrderAndOnlyWhatIsActiveAndEnabled) {
    // The lowest order of all, yet last in the list: the layer is compared before the order.
    sprite("held", "ConsentButtons", -5);
    sprite("room", "Default", 0);
    auto* parent = sprite("table", "Default", 2);
    sprite("cup", "Default", 2, parent->object());  // a tie: parents before children
    sprite("floor", "Default", -1);
    sprite("hidden", "Default", 0)->object().setActive(false);
    sprite("off", "Default", 0)->setEnabled(false);
    auto* label = engine.createObject("label").addComponent<sh::TextLabel>();
    label->text = "3";
    label->sortingOrder = 1;
    EXPECT_EQ(pictures(), (std::vector<std::string>{"floor", "room", "3", "table", "cup", "held"}));
    parent->object().setActive(false);
    EXPECT_EQ(pictures(), (std::vector<std::string>{"floor", "room", "3", "held"}));
}

TEST_F(DrawListTest, ItemsCarryTheWorldTransformColourAndMaterialOffset) {
    auto* parent = sprite("box", "Default", 0);
    parent->object().setPosition({1, 1, 0});
    parent->object().setLocalScale({2, -1, 1});
    parent->object().setLocalEulerAngles({0, 0, 30});
    auto* child = sprite("lid", "Default", 1, parent->object());
    child->size = {0.5f, 0.25f};
    child->color = {1, 0, 0, 0.5f};
    child->object().setLocalPosition({1, 0, 0});
    child->material = "sky";
    engine.service<sh::Materials>().get("sky").setTextureOffset("_MainTex", {0.25f, 0});
    sh::buildDrawList(engine, items);
    ASSERT_EQ(items.size(), 2u);
    // The lid has order 1 against the box's 0, so it comes second.
    const sh::DrawItem& d = items[1];
    const sh::Vec3 expected = parent->object().transformPoint({1, 0, 0});
    EXPECT_NEAR(d.center.x, expected.x, 1e-5);
    EXPECT_NEAR(d.center.y, expected.y, 1e-5);
    // Width 0.5 * 2 = 1. Height 0.25 * -1 keeps its size, and the sign becomes flipY.
    EXPECT_FLOAT_EQ(d.size.x, 1);
    EXPECT_FLOAT_EQ(d.size.y, 0.25f);
    EXPECT_TRUE(d.flipY);
    EXPECT_NEAR(d.rotation, 30, 1e-3);
    EXPECT_EQ(d.color, (sh::Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(d.tiled);
    EXPECT_FLOAT_EQ(d.textureOffset.x, 0.25f);
}

TEST_F(DrawListTest, ParticlesAreDrawnInTheirSystemsLayerAndUnknownLayersAreLoggedOnce) {
    sprite("room", "Default", 10);
    auto* ps = engine.createObject("stars").addComponent<sh::ParticleSystem>();
    ps->burstCount = 3;
    ps->shape = "star";
    ps->sortingOrder = 50;
    // No frame is stepped, so the burst of three must exist as soon as play() returns, one item
    // per particle.
    ps->play();
    // Still drawn: its order 0 puts it before the room's 10, as it would in the Default layer.
    sprite("odd", "Nowhere", 0);
    pictures();
    pictures();
    EXPECT_EQ(pictures(),
              (std::vector<std::string>{"odd", "room", "shape:star", "shape:star", "shape:star"}));
    EXPECT_EQ(engine.log().errorCount(), 1u);
}

// The list keeps its order between frames and mends it where keys changed: after any mix of order,
// layer, activity, enabling, re-parenting and new objects it must be what a stable sort of the
// scene order by layer, then order in layer, gives.
TEST_F(DrawListTest, KeptOrderFollowsEveryChangeBetweenFrames) {
    std::vector<sh::SpriteRenderer*> all;
    // Every third object is a root and the others hang under an earlier one, for example 7 under
    // 3. Orders 0 to 3 repeat, which makes many ties.
    for (int i = 0; i < 30; ++i)
        all.push_back(sprite("s" + std::to_string(i), "Default", i % 4,
                             i % 3 ? all.empty() ? sh::ObjectRef{} : all[size_t(i / 2)]->object()
                                   : sh::ObjectRef{}));
    // A fixed seed, so a failing frame number comes up again on the next run.
    std::mt19937 rng(3);
    const auto expected = [&] {
        std::vector<std::pair<const sh::SpriteRenderer*, int>> scene;  // scene order, layer rank
        std::function<void(sh::ObjectRef)> walk = [&](sh::ObjectRef o) {
            // An inactive object hides its whole subtree, while a disabled renderer hides only
            // itself and its children are still walked.
            if (!o.activeInHierarchy()) return;
            if (auto* r = o.getComponent<sh::SpriteRenderer>(); r && r->enabled())
                scene.push_back({r, r->sortingLayer == "ConsentButtons" ? 1 : 0});
            for (int i = 0; i < o.childCount(); ++i) walk(o.child(i));
        };
        for (const sh::ObjectRef& r : engine.roots()) walk(r);
        // Stable, so that equal keys stay in scene order, parents before children.
        std::stable_sort(scene.begin(), scene.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second < b.second
                                        : a.first->sortingOrder < b.first->sortingOrder;
        });
        std::vector<std::string> names;
        for (const auto& [r, _] : scene) names.push_back(r->sprite);
        return names;
    };
    for (int frame = 0; frame < 200; ++frame) {
        const int changes = frame % 10 == 0 ? 12 : 1 + int(rng() % 2);  // now and then many at once
        for (int c = 0; c < changes; ++c) {
            sh::SpriteRenderer* r = all[rng() % all.size()];
            switch (rng() % 6) {
                case 0:
                case 1:
                    r->sortingOrder = int(rng() % 5) - 1;
                    break;
                case 2:
                    r->sortingLayer = rng() % 2 ? "ConsentButtons" : "Default";
                    break;
                case 3:
                    // Off one time in four, so that enough objects stay in the list.
                    r->object().setActive(rng() % 4 != 0);
                    break;
                case 4:
                    r->setEnabled(rng() % 4 != 0);
                    break;
                // May pick the object itself or one below it. Both sides read the tree as it ends
                // up, so the comparison holds whether or not the move is carried out.
                default:
                    r->object().setParent(all[rng() % all.size()]->object());
                    break;
            }
        }
        // Frames 25, 75, 125 and 175 each add a root, which later frames may change or move.
        if (frame % 50 == 25) all.push_back(sprite("n" + std::to_string(frame), "Default", 1));
        ASSERT_EQ(pictures(), expected()) << "frame " << frame;
    }
}

}  // namespace
