/*
 * Plays the kitchen's fridge, sink and shelf tasks with taps, drags and waits, then reads the
 * scene's objects and the log to see how far the room has got. A typical test opens a close-up,
 * fills a container with children or washes bowls, and waits out the flashes before looking. The
 * bowl count and the flag for an awaited bowl are reached through the engine, so rooms on the same
 * engine share them. The waits belong to the checks, since looking earlier or later finds another
 * stage.
 */
#include "rooms/kitchen/kitchen.h"

#include "platform/paramtween/param_tween.h"
#include "rooms/kitchen/kitchen_file.h"

namespace game::test {
namespace {

bool fadeBlocks(Kitchen* room) {
    return room->fadeScene.getComponent<sh::BoxCollider>()->enabled();
}

// Both components are required: the drag moves the object and the pulse shows the player that it
// can be taken.
bool draggable(sh::ObjectRef o) {
    return o.getComponent<KitchenDrag>() && o.getComponent<PulseEffect>();
}

using KitchenRoom = KitchenFile;

TEST_F(KitchenRoom, StartResetsTheClassWideCountersAndTheBowlFlag) {
    EXPECT_EQ(Kitchen::bowlCleanCount(engine), 1);
    EXPECT_TRUE(Kitchen::sinkAwaitsBowl(engine));
    // A second visit starts afresh.
    Kitchen::bowlCleanCount(engine) = 6;
    Kitchen::sinkAwaitsBowl(engine) = false;
    // The first room still exists here. The values written above differ from the starting ones, so
    // the checks below pass only if the second room's start resets them.
    engine.createObject("Kitchen2").addComponent<Kitchen>();
    step();
    EXPECT_EQ(Kitchen::bowlCleanCount(engine), 1);
    EXPECT_TRUE(Kitchen::sinkAwaitsBowl(engine));
}

TEST_F(KitchenRoom, TheOverlayBlocksDuringTheOpeningFlashAndNotOnceTheCloseUpShows) {
    tap("fridge-button");
    EXPECT_EQ(logged("fridge-button"), 1u);
    EXPECT_TRUE(fadeBlocks(room));
    for (const auto& b : room->Buttons) EXPECT_FALSE(usable(b)) << b.object().name();
    EXPECT_FALSE(engine.find("fridge-button").getComponent<PulseEffect>());
    EXPECT_EQ(sh::ptween::count(engine.find("fridge-button")), 0);
    seconds(0.6);
    EXPECT_TRUE(fridgeView.activeSelf());
    EXPECT_FALSE(fadeBlocks(room));
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

// Which tray comes in for a task, and what becomes draggable.
struct OpenCase {
    const char* button;
    // Members are named by pointer because the table is built before any fixture object exists;
    // the test applies them to itself with this->*.
    sh::ObjectRef KitchenFile::*tray;  // nullptr: none
    sh::Vec3 trayIn;
    std::vector<sh::ObjectRef> KitchenFile::*objects;
    size_t draggableCount;  // of `objects`, from the front
};

class Opening : public KitchenFile, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(Opening, TheTrayComesInAndThenTheObjectsCanBeTaken) {
    const OpenCase& c = GetParam();
    tap(c.button);
    seconds(1.1);  // white flash done, clear flash started
    for (const sh::ObjectRef& o : this->*c.objects) EXPECT_FALSE(o.getComponent<KitchenDrag>());
    seconds(2);
    if (c.tray) {
        EXPECT_EQ((this->*c.tray).position(), c.trayIn);
    }
    const auto& objects = this->*c.objects;
    // Checks both sides of the limit. With the bowls' count of 1, bowls[0] must be draggable and
    // the later ones must not be yet.
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(draggable(objects[i]), i < c.draggableCount) << objects[i].name();
    EXPECT_FALSE(draggable(engine.find("pan2")));
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, Opening,
    ::testing::Values(
        OpenCase{"fridge-button", &KitchenFile::foodTray, {3.4f, 0, 0}, &KitchenFile::foods, 7},
        OpenCase{"sink-button", &KitchenFile::bowlTray, {0, -2.5f, 0}, &KitchenFile::bowls, 1},
        OpenCase{"shelf-button", nullptr, {}, &KitchenFile::shelfItems, 6}));

TEST_F(KitchenRoom, OnlyExactlySevenPlacedItemsCloseTheFridge) {
    open("fridge-button");
    // Eight children pass the count without resting on it, so the task stays open. Removing one
    // leaves exactly seven, and the next frame logs the line.
    fill(allFridge, 8);
    seconds(3);
    EXPECT_EQ(logged("fridge items placedd"), 0u);
    EXPECT_TRUE(fridgeView.activeSelf());
    allFridge.child(0).destroyImmediate();
    step();
    EXPECT_EQ(logged("fridge items placedd"), 1u);
    // The count stays at seven during this wait, so a check that fired again would log a second
    // line.
    seconds(3);
    EXPECT_EQ(logged("fridge items placedd"), 1u);
    EXPECT_TRUE(room->fridgeDone());
    EXPECT_FALSE(fridgeView.activeSelf());
    EXPECT_TRUE(fridgeClean.activeSelf());
    EXPECT_FALSE(fridgeDirt.activeSelf());
    EXPECT_FALSE(fadeBlocks(room));
    for (size_t i = 1; i < room->Buttons.size(); ++i) EXPECT_TRUE(usable(room->Buttons[i]));
}

TEST_F(KitchenRoom, TheSecondButtonIsFoundAtItsNewNumberAfterTheFirstTask) {
    open("fridge-button");
    fill(allFridge, 7);
    seconds(3);
    ASSERT_EQ(room->Buttons.size(), 3u);
    EXPECT_EQ(room->Buttons[1].object().name(), "shelf-button");
    EXPECT_EQ(room->Buttons[1].get()->ObjectNumber, 1);
    EXPECT_EQ(room->Buttons[2].get()->ObjectNumber, 2);
    // The sink button now sits at index 2. Opening it by a number from before the first removal
    // would miss it; the right removal leaves the shelf button at index 1.
    open("sink-button");
    EXPECT_EQ(logged("sink-button"), 1u);
    ASSERT_EQ(room->Buttons.size(), 2u);
    EXPECT_EQ(room->Buttons[1].object().name(), "shelf-button");
    EXPECT_TRUE(sinkView.activeSelf());
}

TEST_F(KitchenRoom, FridgeAndShelfAloneDoNotFinishTheRoom) {
    open("fridge-button");
    fill(allFridge, 7);
    seconds(3);
    open("shelf-button");
    fill(allKitchen, 7);
    seconds(3);
    EXPECT_TRUE(room->fridgeDone());
    EXPECT_TRUE(room->shelfDone());
    // Two finished tasks out of three must neither show the next button nor log the end of the
    // scene.
    EXPECT_FALSE(next.activeSelf());
    EXPECT_EQ(logged("scene ended"), 0u);
}

TEST_F(KitchenRoom, FiveWashedBowlsCloseTheSinkAndFinishTheRoomOnce) {
    open("fridge-button");
    fill(allFridge, 7);
    seconds(3);
    open("shelf-button");
    fill(allKitchen, 7);
    seconds(3);
    open("sink-button");
    for (int k = 1; k <= Kitchen::kBowls; ++k) {
        washBowl();
        // The count starts at 1, so it reads 2 after the first bowl and k + 1 after bowl k. The
        // assertion stops the test, because a later wash relies on the earlier one having
        // finished.
        ASSERT_EQ(Kitchen::bowlCleanCount(engine), k + 1) << "bowl " << k << errors();
    }
    // Stops in the frame that completes the room, so the stars are checked as they start and not
    // after they may have ended. The limit of 300 frames ends the loop if the room never
    // completes.
    for (int frame = 0; frame < 300 && !room->roomDone(); ++frame) step();
    EXPECT_TRUE(playing(stars));
    seconds(3);
    EXPECT_EQ(logged("washing bowls completed"), 1u);
    EXPECT_TRUE(room->sinkDone());
    EXPECT_FALSE(sinkView.activeSelf());
    EXPECT_TRUE(sinkClean.activeSelf());
    EXPECT_FALSE(sinkDirt.activeSelf());
    EXPECT_EQ(logged("scene ended"), 1u);
    EXPECT_TRUE(next.activeSelf());
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

TEST_F(KitchenRoom, OneWashingCycleStepByStep) {
    open("sink-button");
    const sh::ObjectRef bowl = bowls[0];
    drag(bowl, {0, 0.5f, 0});
    EXPECT_FALSE(bowl.getComponent<KitchenDrag>());
    // The collider is switched off rather than removed, because the same bowl is dragged again for
    // rinsing and needs it back.
    EXPECT_FALSE(bowl.getComponent<sh::BoxCollider>()->enabled());
    EXPECT_FALSE(Kitchen::sinkAwaitsBowl(engine));
    seconds(2);
    // The in-sink spot, to the rounding of the tray the bowl came from.
    const sh::Vec3 inSink = bowl.localPosition();
    EXPECT_NEAR(inSink.x, 1.68f, 1e-6f);
    EXPECT_NEAR(inSink.y, 2.48f, 1e-6f);
    EXPECT_EQ(inSink.z, 0);
    EXPECT_EQ(bowl.child(1).getComponent<sh::SpriteRenderer>()->sortingOrder, 24);
    ASSERT_TRUE(draggable(bottle));
    drag(bottle, {0.5f, 0.5f, 0});
    EXPECT_TRUE(bottle.getComponent<sh::BoxCollider>());
    // The pouring runs at 1.1 s and is over by 2.6 s. The sponge is looked for at 4.1 s, after it
    // has had time to come in.
    seconds(1.1);
    EXPECT_TRUE(playing(pour));
    seconds(1.5);
    EXPECT_FALSE(playing(pour));
    seconds(1.5);
    ASSERT_TRUE(draggable(spongeObj));
    EXPECT_FALSE(waterTap.getComponent<SpriteButton>()->enabled());
    rub(spongeObj, {0.5f, 0, 0}, 60);
    // Compared with a bound, not an exact value, because the foam rises in steps that need not
    // land on 1.
    EXPECT_GE(colorOf(bowl.child(1)).a, 1.0f);
    EXPECT_FALSE(spongeObj.getComponent<KitchenDrag>());
    seconds(1.5);
    EXPECT_TRUE(arrowObj.activeSelf());
    EXPECT_TRUE(waterTap.getComponent<SpriteButton>()->enabled());
    EXPECT_EQ(layerOf(bowl), "Default");
    // The tap works only between soaping and rinsing: it was disabled while the sponge was in use,
    // and this press disables it again.
    tapAt(waterTap);
    EXPECT_FALSE(arrowObj.activeSelf());
    EXPECT_FALSE(waterTap.getComponent<SpriteButton>()->enabled());
    EXPECT_TRUE(playing(waterpar));
    EXPECT_FALSE(bowl.getComponent<KitchenDrag>());
    seconds(3);
    ASSERT_TRUE(draggable(bowl));
    EXPECT_TRUE(bowl.getComponent<sh::BoxCollider>()->enabled());
    // The same bowl child that the sponge made opaque is now faded out, and reaching zero also
    // stops the water.
    rub(bowl, {-0.3f, 0.5f, 0}, 60);
    EXPECT_LE(colorOf(bowl.child(1)).a, 0.0f);
    EXPECT_FALSE(playing(waterpar));
    seconds(2);
    // The cycle closes where it began, with the sink waiting and the next bowl draggable.
    EXPECT_TRUE(Kitchen::sinkAwaitsBowl(engine));
    EXPECT_TRUE(draggable(bowls[1]));
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

class ShortBowlList : public KitchenFile {
  protected:
    void SetUp() override {
        // The list is emptied in the scene's data before the room starts, so the room meets it as
        // a badly filled scene would present it.
        loadKitchen([](nlohmann::json& scene) {
            componentIn(scene, "Kitchen", "Kitchen")["kitchenBowls"] = nlohmann::json::array();
        });
    }
};

TEST_F(ShortBowlList, ASinkWithoutBowlsIsTheScenesFaultAndNothingBreaks) {
    open("sink-button");
    EXPECT_GE(engine.log().errorCount(), 1u);
    EXPECT_TRUE(sinkView.activeSelf());
}

}  // namespace
}  // namespace game::test
