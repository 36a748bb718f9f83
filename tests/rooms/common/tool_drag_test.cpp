#include "rooms/common/tool_drag.h"

#include "platform/engine/box_collider.h"
#include "rooms/common/room_scene.h"
#include "rooms/common/scene_parts.h"

namespace game::test {
namespace {

// A tool at rest on the right, two dirty spots of 1 x 1 on the left, a loop sound and a water
// particle system; `reach` and `works` as each test asks.
class Tool : public RoomScene {
  protected:
    sh::ObjectRef tool = sprite("tool", {3, 0, 0});
    sh::ObjectRef spot1 = sprite("spot1", {-1, 0, 0}, {1, 1, 1, 1});
    sh::ObjectRef spot2 = sprite("spot2", {-1, -2, 0}, {1, 1, 1, 1});
    sh::ObjectRef rubbing = sound("rubbing", "rubbing", true);
    sh::ObjectRef water = particles("water");
    int cleaned = 0;

    ToolDrag* attach(ToolDrag::Works works, sh::Vec3 reach = {}) {
        tool.addComponent<sh::BoxCollider>();
        auto* drag = tool.addComponent<ToolDrag>();
        drag->setJob({.works = works,
                      .spots = {spot1, spot2},
                      .reach = reach,
                      .seconds = 1,
                      .sound = rubbing,
                      .particles = water,
                      .cleaned = [this] { ++cleaned; }});
        step();
        return drag;
    }
    // Holds the tool over `at` for `s` seconds: still, or rubbing a tenth of a unit to and fro.
    void workAt(sh::Vec3 at, double s, bool rub) {
        const int frames = int(s / frameTime + 0.5);
        for (int i = 0; i < frames; ++i) moveTo(at + sh::Vec3{rub && i % 2 ? 0.1f : 0, 0, 0});
    }
};

// What clears a spot in one second of work, and what does not.
TEST_F(Tool, RubbedToolsWorkOnlyWhileMovingHeldToolsWhileStill) {
    struct Case {
        ToolDrag::Works works;
        bool rub;
        bool clears;
    };
    const Case cases[] = {{ToolDrag::Works::WhileRubbed, true, true},
                          {ToolDrag::Works::WhileRubbed, false, false},
                          {ToolDrag::Works::WhileHeld, false, true},
                          {ToolDrag::Works::WhileHeld, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.works)) + (c.rub ? " rubbed" : " still"));
        setSpriteColor(spot1, {1, 1, 1, 1});
        attach(c.works);
        press(tool.position());
        moveTo(spot1.position());
        workAt(spot1.position(), 1.1, c.rub);
        EXPECT_EQ(spriteColor(spot1).a == 0, c.clears) << spriteColor(spot1).a;
        EXPECT_EQ(spriteColor(spot2).a, 1);  // never reached
        release();
        tool.getComponent<ToolDrag>()->destroy();
        tool.getComponent<sh::BoxCollider>()->destroy();
        step();
    }
    EXPECT_EQ(cleaned, 0);
}

// The sound and the water run only while the tool works over a spot; let go, it rests again.
TEST_F(Tool, SoundAndWaterWhileOverASpotAndBackHomeOnRelease) {
    const ToolDrag* drag = attach(ToolDrag::Works::WhileHeld);
    const sh::Vec3 home = tool.position();
    press(home);
    moveTo({1, 1, 0});
    EXPECT_FALSE(drag->working());
    EXPECT_FALSE(playing(rubbing));
    EXPECT_FALSE(playing(water));
    moveTo(spot1.position());
    EXPECT_TRUE(drag->working());
    EXPECT_TRUE(playing(rubbing));
    EXPECT_TRUE(playing(water));
    moveTo({1, 1, 0});
    EXPECT_FALSE(playing(rubbing));
    moveTo(spot1.position());
    release();
    EXPECT_FALSE(playing(rubbing));
    EXPECT_FALSE(playing(water));
    EXPECT_EQ(tool.position(), home);
    EXPECT_EQ(layerOf(tool), "Default");
    EXPECT_GT(spriteColor(spot1).a, 0.9f);
}

// A shower works where its water falls: its reach below it, not under the finger.
TEST_F(Tool, WorksWhereItsReachFalls) {
    attach(ToolDrag::Works::WhileHeld, {0, -2, 0});
    press(tool.position());
    moveTo(spot1.position());
    workAt(spot1.position(), 0.5, false);
    EXPECT_EQ(spriteColor(spot1).a, 1);
    EXPECT_LT(spriteColor(spot2).a, 0.6f);
}

// Both spots clear: the step runs once, the tool is finished and no longer answers the finger.
TEST_F(Tool, FinishedOnceEverySpotIsClear) {
    attach(ToolDrag::Works::WhileHeld);
    press(tool.position());
    moveTo(spot1.position());
    workAt(spot1.position(), 1.05, false);
    EXPECT_EQ(cleaned, 0);
    moveTo(spot2.position());
    workAt(spot2.position(), 1.05, false);
    EXPECT_EQ(cleaned, 1);
    EXPECT_FALSE(playing(rubbing));
    EXPECT_EQ(layerOf(tool), "Default");
    const sh::Vec3 at = tool.position();
    release();
    EXPECT_FALSE(tool.getComponent<ToolDrag>());
    EXPECT_FALSE(tool.getComponent<sh::BoxCollider>());
    EXPECT_EQ(tool.position(), at);  // it stays where it finished
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

// The same second of work clears a spot on a 30-frame tablet and on a 120-frame screen.
TEST_F(Tool, ASpotTakesTheSameTimeAtEveryFrameRate) {
    for (const double rate : {30.0, 60.0, 120.0}) {
        SCOPED_TRACE(rate);
        frameTime = 1 / rate;
        setSpriteColor(spot1, {1, 1, 1, 1});
        attach(ToolDrag::Works::WhileRubbed);
        press(tool.position());
        moveTo(spot1.position());
        workAt(spot1.position(), 0.9, true);
        EXPECT_GT(spriteColor(spot1).a, 0);
        workAt(spot1.position(), 0.2, true);
        EXPECT_EQ(spriteColor(spot1).a, 0);
        release();
        tool.getComponent<ToolDrag>()->destroy();
        tool.getComponent<sh::BoxCollider>()->destroy();
        step();
    }
}

// A job with a spot, a sound or particles gone from the scene logs the fault and goes on.
TEST_F(Tool, MissingPartsOfItsJobAreSceneFaultsNotCrashes) {
    tool.addComponent<sh::BoxCollider>();
    auto* drag = tool.addComponent<ToolDrag>();
    spot2.destroy();
    step();
    drag->setJob({.works = ToolDrag::Works::WhileHeld,
                  .spots = {spot1, spot2},
                  .sound = engine.find("nothing here"),
                  .cleaned = [this] { ++cleaned; }});
    press(tool.position());
    moveTo(spot1.position());
    workAt(spot1.position(), 1.05, false);
    EXPECT_EQ(cleaned, 1);
}

}  // namespace
}  // namespace game::test
