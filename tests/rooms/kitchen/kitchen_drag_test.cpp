/*
 * Drives kitchen items with a simulated pointer, frame by frame, and checks when a drag ends by
 * itself and what it leaves behind. The drag component disappearing is the sign that an item was
 * placed or handed on; while it remains, the item can still be dragged. Fridge and shelf tests
 * open their task by its button first. The sink tests switch the sink view on and attach the drag
 * by hand, so they must also set up the foam and the flag for an awaited bowl where the case needs
 * them.
 */
#include "rooms/kitchen/kitchen_drag.h"

#include "rooms/kitchen/kitchen_file.h"

namespace game::test {
namespace {

using KitchenDragging = KitchenFile;

// True as soon as one of "random1" to "random6" plays, so a test need not know which was chosen.
// All the objects it reaches must exist with an audio source, as the pointer is used unchecked.
bool pickSoundPlaying(sh::Engine& engine) {
    for (int n = 1; n <= 6; ++n)
        if (engine.find("random" + std::to_string(n)).getComponent<sh::AudioSource>()->isPlaying())
            return true;
    return false;
}

TEST_F(KitchenDragging, AnItemIsPlacedInTheFirstFrameWithinTheWindowWithoutLettingGo) {
    open("fridge-button");
    const sh::ObjectRef food = foods[0];
    const sh::ObjectRef place = engine.find(food.name() + "_a");
    press(food.position());
    EXPECT_EQ(colorOf(place), (sh::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(layerOf(food), "ConsentButtons");
    // Ends 0.31 off in x, just outside the 0.3 window, so the drag must still be there; the next
    // move to 0.29 places the food while the pointer is still down.
    dragPath(food.position(), place.position() + sh::Vec3{0.31f, 0.1f, 0}, 8);
    EXPECT_TRUE(food.getComponent<KitchenDrag>());
    moveTo(place.position() + sh::Vec3{0.29f, 0.1f, 0});
    step();
    EXPECT_FALSE(food.getComponent<KitchenDrag>());
    EXPECT_FALSE(food.getComponent<sh::BoxCollider>());
    EXPECT_EQ(colorOf(food).a, 0.0f);
    EXPECT_EQ(layerOf(food), "Default");
    EXPECT_EQ(place.parent(), allFridge);
    release();
    // Lighting up lasts one second, so the colour is read a little after that.
    seconds(1.1);
    EXPECT_EQ(colorOf(place), (sh::Color{1, 1, 1, 1}));
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

class ReleasedAway : public KitchenFile, public ::testing::WithParamInterface<sh::Vec3> {};

TEST_P(ReleasedAway, AnItemLetGoOutsideTheWindowSpringsBackAndItsShadowGoes) {
    open("shelf-button");
    const sh::ObjectRef item = shelfItems[2];
    const sh::ObjectRef place = engine.find(item.name() + "_a");
    const sh::Vec3 rest = item.localPosition();
    press(item.position());
    EXPECT_EQ(colorOf(place), (sh::Color{0, 0, 0, 0.3f}));
    // Up from below, on a path that never comes closer than the offset.
    const sh::Vec3 below = place.position() + sh::Vec3{GetParam().x, -2, 0};
    // The x offset is reached far below the place and kept on the way up. With (-0.5, 0.5) the
    // item passes the place's height but stays 0.5 to the side, so it is never placed on the way.
    dragPath(item.position(), below, 4);
    dragPath(below, place.position() + GetParam(), 4);
    release();
    EXPECT_EQ(item.localPosition(), rest);
    EXPECT_EQ(colorOf(place).a, 0.0f);
    EXPECT_EQ(layerOf(item), "Default");
    // The drag stays on the item so that it can be tried again, and its place has not joined the
    // group.
    EXPECT_TRUE(item.getComponent<KitchenDrag>());
    EXPECT_EQ(allKitchen.childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ReleasedAway,
                         ::testing::Values(sh::Vec3{0.3f, 0, 0}, sh::Vec3{0, -0.3f, 0},
                                           sh::Vec3{-0.5f, 0.5f, 0}, sh::Vec3{0.1f, -0.35f, 0}));

TEST_F(KitchenDragging, TheSixthShelfItemBringsPanTwoAndPanTwoFinishesTheShelf) {
    open("shelf-button");
    const sh::ObjectRef pan2 = engine.find("pan2");
    // The check comes before each drag, so on the last pass five items are placed and pan2 must
    // still be without a drag.
    for (size_t i = 0; i < shelfItems.size(); ++i) {
        EXPECT_FALSE(pan2.getComponent<KitchenDrag>()) << i;
        drag(shelfItems[i], engine.find(shelfItems[i].name() + "_a").position());
    }
    EXPECT_EQ(allKitchen.childCount(), 6);
    ASSERT_TRUE(pan2.getComponent<KitchenDrag>());
    EXPECT_TRUE(pan2.getComponent<PulseEffect>());
    drag(pan2, engine.find("pan2_a").position());
    EXPECT_EQ(allKitchen.childCount(), 7);
    seconds(3);
    EXPECT_TRUE(room->shelfDone());
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

TEST_F(KitchenDragging, TheSpongeActsOnlyWhileMovingAndHandsOverAtFullFoam) {
    const sh::ObjectRef foam = bowls[0].child(1);
    const sh::ObjectRef dirt = bowls[0].child(0);
    sinkView.setActive(true);
    spongeObj.setPosition({0.5f, 0, 0});
    spongeObj.addComponent<KitchenDrag>();
    step();
    press(spongeObj.position());
    EXPECT_TRUE(pickSoundPlaying(engine));
    // Held still over the bowl, the sponge must add no foam.
    for (int i = 0; i < 10; ++i) moveTo({0.5f, 0, 0});
    EXPECT_EQ(colorOf(foam).a, 0.0f);
    int acting = 0;
    // Alternating between 0.6 and 0.4 makes every frame a movement. The limit of 100 frames ends
    // the loop if the sponge is never handed over.
    for (int frame = 0; frame < 100 && spongeObj.getComponent<KitchenDrag>(); ++frame) {
        const float before = colorOf(foam).a;
        moveTo({frame % 2 ? 0.6f : 0.4f, 0, 0});
        if (colorOf(foam).a != before) ++acting;
    }
    EXPECT_EQ(acting, 20);  // 0.05 at a time; the next acting frame hands the sponge over
    EXPECT_GE(colorOf(foam).a, 1.0f);
    EXPECT_LT(colorOf(dirt).a, 0.0f + 0.01f);
    EXPECT_FALSE(spongeObj.getComponent<KitchenDrag>());
    EXPECT_EQ(layerOf(spongeObj), "Default");
}

TEST_F(KitchenDragging, RinsingLowersTheFoamAndHandsTheBowlOverAtZero) {
    const sh::ObjectRef bowl = bowls[0];
    const sh::ObjectRef foam = bowl.child(1);
    // Foam at 0.2 goes down by 0.05 at a time: the first two moves take one step, to 0.15, and the
    // 20 moves after them are ample for the other three.
    foam.getComponent<sh::SpriteRenderer>()->color = {1, 1, 1, 0.2f};
    // A bowl entering the sink clears this flag, as the pass-through test below shows. Here it is
    // cleared by hand so that the bowl is rinsed instead of being taken in as dirty.
    Kitchen::sinkAwaitsBowl(engine) = false;
    sinkView.setActive(true);
    bowl.setPosition({0, 0.5f, 0});
    bowl.addComponent<KitchenDrag>();
    step();
    press(bowl.position());
    EXPECT_EQ(layerOf(foam), "ConsentButtons");
    moveTo({0.1f, 0.5f, 0});
    moveTo({0.2f, 0.5f, 0});
    EXPECT_NEAR(colorOf(foam).a, 0.15f, 1e-4);
    for (int i = 0; i < 20; ++i) moveTo({i % 2 ? 0.1f : 0.2f, 0.5f, 0});
    EXPECT_LE(colorOf(foam).a, 0.0f);
    EXPECT_FALSE(bowl.getComponent<KitchenDrag>());
    EXPECT_FALSE(bowl.getComponent<sh::BoxCollider>());
    EXPECT_TRUE(room->bowlRinsed.fired());  // handed over to the washing-up
}

TEST_F(KitchenDragging, TheDirtyBowlIsHandedOverWhenItOnlyPassesThroughTheSink) {
    const sh::ObjectRef bowl = bowls[0];
    sinkView.setActive(true);
    bowl.setPosition({-4, 0.5f, 0});
    bowl.addComponent<KitchenDrag>();
    step();
    press(bowl.position());
    EXPECT_TRUE(pickSoundPlaying(engine));
    // Eight steps of one unit each, several of them inside the sink. The bowl is taken during the
    // move, with its collider only disabled, not removed as after rinsing.
    dragPath(bowl.position(), {4, 0.5f, 0}, 8);
    EXPECT_FALSE(bowl.getComponent<KitchenDrag>());
    EXPECT_FALSE(bowl.getComponent<sh::BoxCollider>()->enabled());
    EXPECT_FALSE(Kitchen::sinkAwaitsBowl(engine));
    release();
    EXPECT_LT(bowl.position().x, 2.55f);  // no spring back: the kitchen has it
}

struct AreaCase {
    // A function pointer lets one table cover the sink, water and scrub areas.
    bool (*inside)(sh::Vec3);
    sh::Vec3 point;
    bool expected;
};

class Areas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(Areas, BoundsAreStrict) {
    EXPECT_EQ(GetParam().inside(GetParam().point), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sink, Areas,
                         ::testing::Values(AreaCase{insideSinkArea, {0, 0, 0}, true},
                                           AreaCase{insideSinkArea, {-2.26f, 0, 0}, false},
                                           AreaCase{insideSinkArea, {2.54f, 1.73f, 0}, true},
                                           AreaCase{insideSinkArea, {0, 1.74f, 0}, false},
                                           AreaCase{insideWaterArea, {0.7f, 1.17f, 0}, true},
                                           AreaCase{insideWaterArea, {0, -0.25f, 0}, false},
                                           AreaCase{insideWaterArea, {0.71f, 0, 0}, false},
                                           AreaCase{insideScrubArea, {-1.37f, -2.3f, 0}, true},
                                           AreaCase{insideScrubArea, {2.17f, 0, 0}, false},
                                           AreaCase{insideScrubArea, {0, 2.2f, 0}, false}));

// Scrubbing and rinsing take as long at any frame rate: each frame does as much as its length.
class KitchenAtRate : public KitchenDragging, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        // The base must run first, since it loads the scene and finds sinkView. The frame time
        // changes only afterwards, so loading runs at the usual rate.
        KitchenDragging::SetUp();
        frameTime = 1.0 / GetParam();
        sinkView.setActive(true);
    }
    // Game seconds of wiggling the held `tool` around `at` until its drag component is gone.
    double secondsToFinish(sh::ObjectRef tool, sh::Vec3 at) {
        tool.setPosition(at);
        tool.addComponent<KitchenDrag>();
        step();
        press(at);
        int frames = 0;
        // Moves swing 0.1 to either side, so no frame is still. A drag that never ends stops at
        // 1000 frames, over 8 seconds even at 120 frames a second, which fails the callers' time
        // check.
        while (tool.getComponent<KitchenDrag>() && frames < 1000)
            moveTo(at + sh::Vec3{frames++ % 2 ? 0.1f : -0.1f, 0, 0});
        return frames * frameTime;
    }
};

TEST_P(KitchenAtRate, TheSpongeFoamsTheBowlInTheSameTimeAsAtSixtyFrames) {
    // At sixty frames the job takes 41 frames, about 0.68 seconds. The margin is two and a half
    // frames of the slowest rate, about 0.08 seconds, because a run can only end on a whole frame.
    EXPECT_NEAR(secondsToFinish(spongeObj, {0.5f, 0, 0}), 41 / 60.0, 2.5 / 30);
    EXPECT_LT(colorOf(bowls[0].child(0)).a, 0.01f);
}

TEST_P(KitchenAtRate, RinsingClearsTheFoamInTheSameTimeAsAtSixtyFrames) {
    // Full foam makes rinsing as long as foaming up: 20 steps of 0.05, hence the same expected
    // time.
    bowls[0].child(1).getComponent<sh::SpriteRenderer>()->color = {1, 1, 1, 1};
    Kitchen::sinkAwaitsBowl(engine) = false;
    EXPECT_NEAR(secondsToFinish(bowls[0], {0, 0.5f, 0}), 41 / 60.0, 2.5 / 30);
    EXPECT_TRUE(room->bowlRinsed.fired());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, KitchenAtRate, ::testing::Values(30, 60, 120));

}  // namespace
}  // namespace game::test
