/*
 * Drives a draggable item through the pointer helpers of the button scene, where each press, move
 * or release runs one frame. One test follows the item's position, the other the order of the
 * attached actions.
 */
#include "mechanics/drag.h"

#include <gtest/gtest.h>

#include "button_scene.h"
#include "platform/engine/app_services.h"
#include "platform/engine/box_collider.h"

namespace game::test {
namespace {

class DragTest : public ButtonScene {
  protected:
    // The item starts at z 0.5 so that the change to z 0 during a drag can be seen.
    DragTest() {
        item = engine.createObject("item");
        item.setPosition({1, 1, 0.5f});
        item.addComponent<sh::BoxCollider>()->size = {1, 1, 0.2f};
        drag = item.addComponent<Drag>();
    }
    // The cast to a reference throws if the engine runs on other services than the recorded ones.
    sh::RecordedServices& app() { return dynamic_cast<sh::RecordedServices&>(engine.app()); }

    sh::ObjectRef item;
    Drag* drag = nullptr;
};

TEST_F(DragTest, TheGrabbedPointStaysUnderThePointerAndZBecomesZero) {
    press({1.3f, 0.8f, 0});  // off centre
    // The offset is item minus pointer: 1 - 1.3 = -0.3 and 1 - 0.8 = 0.2. Added to the later
    // pointer (2.3, 1.8) it gives (2, 2).
    EXPECT_NEAR(drag->offset().x, -0.3f, 1e-4f);
    EXPECT_NEAR(drag->offset().y, 0.2f, 1e-4f);
    EXPECT_EQ(item.position(), (sh::Vec3{1, 1, 0.5f})) << "no jump at the press";
    moveTo({2.3f, 1.8f, 0});
    EXPECT_NEAR(item.position().x, 2, 1e-4f);
    EXPECT_NEAR(item.position().y, 2, 1e-4f);
    EXPECT_EQ(item.position().z, 0);
    moveTo({-4.7f, -2.2f, 0});
    release();
    EXPECT_NEAR(item.position().x, -5, 1e-4f);
    EXPECT_NEAR(item.position().y, -2, 1e-4f);
    frame();
    EXPECT_NEAR(item.position().x, -5, 1e-4f) << "it stays where it was put";
}

TEST_F(DragTest, NotificationsRunInTheirPlacesUntilDetached) {
    std::vector<std::string> heard;
    drag->attach(Drag::Notification::Down, [&] { heard.push_back("down"); });
    const auto move = drag->attach(Drag::Notification::Move, [&] { heard.push_back("move"); });
    drag->attach(Drag::Notification::Up, [&] {
        heard.push_back("up");
        EXPECT_TRUE(app().cursorVisible) << "the cursor is back before the actions run";
    });
    // Hidden by hand, so the check in the Up action fails unless the cursor is shown again first.
    app().cursorVisible = false;
    press({1, 1, 0});
    moveTo({2, 1, 0});
    // The handle from attach names the action to remove; the second move is therefore not heard.
    drag->detach(Drag::Notification::Move, move);
    moveTo({3, 1, 0});
    release();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "move", "up"}));
    EXPECT_NEAR(item.position().x, 3, 1e-4f) << "a detached action does not stop the drag";
}

}  // namespace
}  // namespace game::test
