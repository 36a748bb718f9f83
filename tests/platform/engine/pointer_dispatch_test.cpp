/*
 * Checks which object hears a pointer press, and that it goes on hearing drags and the release
 * wherever the pointer moves. Each press, move and release helper feeds the input and then steps
 * one frame, in which the dispatcher makes its calls. Probes write those calls to a journal, so an
 * expected list shows both their order and the number of frames. Further tests take away the
 * object, the component, the pointer or the camera midway.
 */
#include "platform/engine/pointer_dispatch.h"

#include <gtest/gtest.h>

#include "pointer_scene.h"

namespace sh::test {
namespace {

using Strings = std::vector<std::string>;
using PointerDispatchTest = PointerScene;

TEST_F(PointerDispatchTest, PressDragReleaseReachTheNearestObject) {
    box("back", {0, 0, 1});
    box("front", {0, 0, 0});
    box("aside", {3, 0, 0});
    press({0, 0, 0});
    EXPECT_EQ(takeJournal(), (Strings{"front:down"}));
    moveTo({5, 5, 0});  // far off the collider
    frame();
    // One drag comes from the frame inside moveTo and one from the extra frame, so a held pointer
    // that stays still also gives a drag call.
    EXPECT_EQ(takeJournal(), (Strings{"front:drag", "front:drag"}));
    release();
    EXPECT_EQ(takeJournal(), (Strings{"front:up"}));
    frame();
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_FALSE(engine.service<PointerDispatch>().pressed());
}

TEST_F(PointerDispatchTest, NothingUnderThePointerOrNoCollider) {
    ObjectRef o = box("o", {0, 0, 0});
    // The box is one unit wide and ends at x = 0.5, so a press at 2 misses it.
    press({2, 0, 0});
    release();
    o.getComponent<BoxCollider>()->setEnabled(false);
    press({0, 0, 0});
    release();
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(PointerDispatchTest, FlatCollidersArePressableToo) {
    flat("crack", {1, 1, 0});
    press({1.2f, 1.2f, 0});
    release();
    EXPECT_EQ(takeJournal(), (Strings{"crack:down", "crack:up"}));
}

TEST_F(PointerDispatchTest, DragKeepsTheGrabOffset) {
    ObjectRef item = box("item", {1, 1, 0.5f});
    auto* follower = item.addComponent<Follower>();
    // The grab offset is (1 - 1.3, 1 - 0.8) = (-0.3, 0.2); with the pointer at (2.3, 1.8) that
    // puts the item at (2, 2).
    press({1.3f, 0.8f, 0});  // off centre
    moveTo({2.3f, 1.8f, 0});
    EXPECT_NEAR(item.position().x, 2, 1e-4f);
    EXPECT_NEAR(item.position().y, 2, 1e-4f);
    EXPECT_EQ(item.position().z, 0) << "dragged objects sit at depth 0";
    moveTo({-1.7f, 0.8f, 0});
    EXPECT_NEAR(item.position().x, -2, 1e-4f);
    EXPECT_NEAR(item.position().y, 1, 1e-4f);
    EXPECT_NEAR(follower->offset.x, -0.3f, 1e-4f);
}

// Takes itself (and its collider) away in its second drag frame, as a placed item does.
class SelfRemover : public ComponentOf<SelfRemover> {
  public:
    static constexpr const char* kTypeName = "SelfRemover";
    void onPointerDrag() override {
        journal().push_back("remover:drag");
        // The component removes its object's collider and then itself inside the call, so the
        // dispatcher must cope with its receivers changing while it goes through them.
        if (++drags == 2) {
            object().getComponent<BoxCollider>()->destroy();
            destroy();
        }
    }
    void onPointerUp() override { journal().push_back("remover:up"); }
    int drags = 0;
};

TEST_F(PointerDispatchTest, ComponentRemovedDuringItsDragGetsNoRelease) {
    box("item", {0, 0, 0}).addComponent<SelfRemover>();
    press({0, 0, 0});
    frame();
    frame();
    frame();
    release();
    EXPECT_EQ(takeJournal(), (Strings{"item:down", "item:drag", "remover:drag", "item:drag",
                                      "remover:drag", "item:drag", "item:up"}))
        << "the rest of the object goes on hearing the pointer";
}

TEST_F(PointerDispatchTest, DestroyedObjectHearsNothingMore) {
    ObjectRef item = box("item", {0, 0, 0});
    press({0, 0, 0});
    // Destroyed between frames with the pointer still down, so neither the drag nor the release
    // has anyone to reach.
    item.destroy();
    frame();
    release();
    EXPECT_EQ(takeJournal(), (Strings{"item:down"}));
}

TEST_F(PointerDispatchTest, LostReleaseArrivesAsARelease) {
    box("item", {0, 0, 0});
    press({0, 0, 0});
    // No release is fed in here; the loss of focus alone must end the press.
    input().focusLost();
    frame();
    EXPECT_EQ(takeJournal(), (Strings{"item:down", "item:up"}));

    input().touchBegan(4, screen({0, 0, 0}));
    frame();
    input().touchCancelled(4);
    frame();
    EXPECT_EQ(takeJournal(), (Strings{"item:down", "item:up"}));

    press({0, 0, 0});
    input().claimPointer();  // an overlay takes the pointer mid-drag
    frame();
    // The object already got its release in the frame above, so this real one adds no second "up".
    release();
    press({0, 0, 0});
    EXPECT_EQ(takeJournal(), (Strings{"item:down", "item:up", "item:down"}))
        << "released once, in the first frame the game no longer sees it held";
}

TEST_F(PointerDispatchTest, ComponentsDisabledAtThePressTakeNoPart) {
    ObjectRef item = box("item", {0, 0, 0});
    auto* probe = item.getComponent<PointerProbe>();
    probe->setEnabled(false);
    press({0, 0, 0});
    // Who takes part is settled at the press, so enabling the probe while the pointer is held
    // brings it no drag or release.
    probe->setEnabled(true);
    frame();
    release();
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(PointerDispatchTest, NoMainCameraIsASceneFault) {
    box("item", {0, 0, 0});
    engine.find("camera").setActive(false);
    // The pointer position is given directly, because the press helper works it out through the
    // main camera, which is switched off here.
    input().pointerPressed({640, 360});
    frame();
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_EQ(engine.log().errorCount(), 1u);
}

}  // namespace
}  // namespace sh::test
