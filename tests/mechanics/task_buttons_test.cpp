/*
 * Taps or directly presses buttons in a room of four and checks what TaskButtons does to the list,
 * the buttons and the overlay. A tap reaches the room's TapFloor handler with the button's
 * ObjectNumber, and the handler passes it to TaskButtons::press(). A successful press takes the
 * entry out of the list, renumbers those behind it, disables the buttons, switches the overlay on
 * and returns the pressed object. The buttons work again once the overlay is off and enableAll()
 * has run on what is left in the list.
 */
#include "mechanics/task_buttons.h"

#include <gtest/gtest.h>

#include "button_scene.h"
#include "platform/engine/box_collider.h"

namespace game::test {
namespace {

// A room of four buttons, entry 0 and the task buttons A, B and C, whose TapFloor handler does
// what every room controller does with its buttons.
class TaskButtonsTest : public ButtonScene {
  protected:
    TaskButtonsTest() {
        fadeScene = engine.createObject("fadeScene");
        fadeScene.setPosition({0, 0, -1});
        auto* overlay = fadeScene.addComponent<sh::BoxCollider>();
        overlay->size = {20, 20, 0.2f};
        // Starts disabled so that the buttons behind it can be tapped; a successful press switches
        // it on.
        overlay->setEnabled(false);
        const char* names[] = {"entry0", "A", "B", "C"};
        for (int i = 0; i < 4; ++i) {
            // Places the buttons at x = -3, -1, 1 and 3.
            SpriteButton* b = button(names[i], {float(i) * 2 - 3, 0, 0}, 1);
            // The number equals the place in the list. A press finds its entry by it, so the two
            // must still agree after a removal.
            b->ObjectNumber = i;
            b->TouchDown = "";
            Buttons.push_back(b);
        }
        room->onTapFloor = [this](int32_t num) {
            const sh::ObjectRef pressed = TaskButtons::press(engine, Buttons, fadeScene, num);
            note("pressed " + (pressed ? pressed.name() : std::string("none")));
        };
        frame();
    }

    sh::Vec3 at(const char* name) { return engine.find(name).position(); }
    // Needs both the button and its collider enabled, so EXPECT_FALSE passes as soon as one of
    // them is off. The object must exist and carry both components.
    bool enabled(const char* name) {
        const sh::ObjectRef o = engine.find(name);
        return o.getComponent<SpriteButton>()->enabled() &&
               o.getComponent<sh::BoxCollider>()->enabled();
    }
    bool overlayOn() { return fadeScene.getComponent<sh::BoxCollider>()->enabled(); }
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const auto& b : Buttons)
            names.push_back(b.object().name() + "=" + std::to_string(b.get()->ObjectNumber));
        return names;
    }
    // Only what the handler did, without the frame numbers and sounds.
    std::vector<std::string> handled() {
        std::vector<std::string> out;
        // Cutting after the first space turns "2 TapFloor(2)" into "TapFloor(2)".
        for (const std::string& line : take())
            if (line.find("sound") == std::string::npos)
                out.push_back(line.substr(line.find(' ') + 1));
        return out;
    }

    ButtonList Buttons;
    sh::ObjectRef fadeScene;
};

TEST_F(TaskButtonsTest, PressingBRemovesItAndRenumbersC) {
    tap(at("B"));
    EXPECT_EQ(handled(), (std::vector<std::string>{"TapFloor(2)", "pressed B"}));
    EXPECT_TRUE(engine.log().contains("B")) << "the pressed button's object, by its name";
    for (const char* name : {"entry0", "A", "B", "C"}) EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(overlayOn());
    // C moves up from 3 to 2 in the list and in its ObjectNumber. Had it kept 3, its next tap
    // would name an entry past the end of the three that remain.
    EXPECT_EQ(listed(), (std::vector<std::string>{"entry0=0", "A=1", "C=2"}));

    frames(30);
    tap(at("A"));
    EXPECT_TRUE(handled().empty()) << "the overlay and the disabled buttons take no press";

    // The task ends: the room opens its view and gives the remaining buttons back.
    fadeScene.getComponent<sh::BoxCollider>()->setEnabled(false);
    // Works on the list, which B has left, so B stays disabled.
    TaskButtons::enableAll(Buttons);
    EXPECT_TRUE(enabled("entry0") && enabled("A") && enabled("C"));
    EXPECT_FALSE(enabled("B")) << "the pressed button is never enabled again";
    frame();
    tap(at("C"));
    EXPECT_EQ(handled(), (std::vector<std::string>{"TapFloor(2)", "pressed C"}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"entry0=0", "A=1"}));
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(TaskButtonsTest, ANumberThatIsNoTaskButtonIsTheScenesFault) {
    // Entry 0 is in the list but is no task button, 4 is one past the end and -1 lies before the
    // start; with four buttons the valid numbers are 1 to 3. A refusal must leave the list, the
    // buttons and the overlay as they were.
    for (int32_t num : {0, 4, -1}) {
        SCOPED_TRACE(num);
        const size_t errors = engine.log().errorCount();
        EXPECT_FALSE(TaskButtons::press(engine, Buttons, fadeScene, num));
        EXPECT_EQ(engine.log().errorCount(), errors + 1);
        EXPECT_TRUE(engine.log().contains("scene fault: no task button " + std::to_string(num) +
                                          " among 4 buttons"));
        EXPECT_EQ(listed(), (std::vector<std::string>{"entry0=0", "A=1", "B=2", "C=3"}));
        EXPECT_TRUE(enabled("A"));
        EXPECT_FALSE(overlayOn());
    }
    // The list keeps its entry for the destroyed button, so 2 is still in range and the press has
    // to be refused because the object is gone.
    engine.find("B").destroyImmediate();
    EXPECT_FALSE(TaskButtons::press(engine, Buttons, fadeScene, 2));
    EXPECT_TRUE(engine.log().contains("scene fault: task button 2 is gone"));
    EXPECT_TRUE(enabled("A"));
}

TEST_F(TaskButtonsTest, APressUnderWayWhenTheButtonsAreDisabledCallsNothing) {
    // A's click comes after its scale-down; B is pressed and let go before that.
    press(at("A"));
    release();
    press(at("B"));
    release();
    frames(30);
    EXPECT_EQ(handled(), (std::vector<std::string>{"TapFloor(1)", "pressed A"}));
    // B moves up into A's place but stays in the list, as its own press opened nothing.
    EXPECT_EQ(listed(), (std::vector<std::string>{"entry0=0", "B=1", "C=2"}));
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(TaskButtonsTest, WhileATaskIsOpenADirectCallOpensNoOther) {
    // A direct call bypasses the input, so the overlay cannot stop it. The first call removes A
    // and disables the rest; the second finds B disabled and returns an empty reference without
    // logging an error, unlike a wrong number.
    ASSERT_TRUE(TaskButtons::press(engine, Buttons, fadeScene, 1));
    EXPECT_FALSE(TaskButtons::press(engine, Buttons, fadeScene, 1)) << "B, now entry 1, is dead";
    EXPECT_EQ(listed(), (std::vector<std::string>{"entry0=0", "B=1", "C=2"}));
    EXPECT_EQ(engine.log().errorCount(), 0u) << "a refused press is no fault";
}

TEST_F(TaskButtonsTest, DisableAllStopsEveryButton) {
    // The overlay stays off here, so the disabled buttons alone must turn the taps away.
    TaskButtons::disableAll(Buttons);
    for (const char* name : {"entry0", "A", "B", "C"}) {
        tap(at(name));
        EXPECT_FALSE(enabled(name)) << name;
    }
    EXPECT_TRUE(handled().empty());
}

}  // namespace
}  // namespace game::test
