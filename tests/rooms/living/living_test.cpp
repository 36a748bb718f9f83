/*
 * Runs the living room's sofa, TV and window tasks from the button press to the closing, and
 * checks the order and length of their stages. The sofa and TV tasks end when a container holds an
 * exact number of children, so tests fill it instead of dragging. The window task passes through a
 * spray stage and a wipe stage, which tests finish by setting the shared window flags and stepping
 * once so that the room sees them. Frame counts are taken from that step, so an extra step in a
 * helper would shift them.
 */
#include "rooms/living/living.h"

#include <functional>

#include "platform/engine/animator.h"
#include "platform/paramtween/param_tween.h"
#include "rooms/common/item_drag.h"
#include "rooms/living/living_file.h"
#include "rooms/living/living_room_drag.h"

namespace game::test {
namespace {

class LivingRoom : public LivingFile {
  protected:
    bool fadeBlocks() { return room->fadeScene.getComponent<sh::BoxCollider>()->enabled(); }
    bool buttonsBack() {
        // One unusable button is enough to answer false, so a true result means that the whole
        // list is back.
        for (const auto& b : room->Buttons)
            if (!usable(b)) return false;
        return true;
    }
    // Frames stepped until `holds` is true; 0 when it already is.
    int framesUntil(const std::function<bool()>& holds, int limit = 600) {
        int frames = 0;
        // Tests before stepping, so a condition that already holds costs no frame. If it never
        // holds, the result is the limit, 600 by default, which the exact comparisons in the tests
        // reject.
        while (!holds() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
    bool praising() { return playing(engine.find("task")); }
    // Opens the window task and waits until the bottle is draggable.
    void openWindow() {
        tap("window-button");
        // The bottle is in place and draggable before these three seconds are over, so the stage
        // checks can begin.
        seconds(3);
    }
    void sprayBoth() {
        // Stands in for the dragging: the flags are all that the room reads to end the stage, and
        // one step lets it check them.
        windows().windowSide1 = windows().windowSide2 = true;
        step();
    }
    void wipeBoth() {
        windows().windowCleanSide1 = windows().windowCleanSide2 = true;
        step();
    }
};

TEST_F(LivingRoom, PressingTheTvButtonRemovesItAndRenumbersTheWindowButton) {
    const sh::ObjectRef tv = engine.find("tv-table-button");
    tap("tv-table-button");
    EXPECT_EQ(logged("tv-table-button"), 1u);
    ASSERT_EQ(room->Buttons.size(), 3u);
    EXPECT_EQ(room->Buttons[1].object().name(), "sofa-button");
    EXPECT_EQ(room->Buttons[1].get()->ObjectNumber, 1);
    EXPECT_EQ(room->Buttons[2].object().name(), "window-button");
    EXPECT_EQ(room->Buttons[2].get()->ObjectNumber, 2);
    // All remaining buttons are locked while the close-up opens, not just the pressed one, so a
    // second task cannot start over the first.
    for (const auto& b : room->Buttons) EXPECT_FALSE(usable(b)) << b.object().name();
    EXPECT_TRUE(fadeBlocks());
    EXPECT_FALSE(tv.getComponent<PulseEffect>());
    EXPECT_EQ(sh::ptween::count(tv), 0);
    // The pulse ends for the pressed button alone; the others keep theirs even while they cannot
    // be used.
    EXPECT_GT(sh::ptween::count(engine.find("sofa-button")), 0);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

// The TV's button renamed, so that it names no task.
class LampButton : public LivingFile {
  protected:
    void SetUp() override {
        open([](nlohmann::json& scene) {
            // The rename comes first, because the ordering on the next line looks the button up by
            // its new name.
            objectIn(scene, "tv-table-button")["name"] = "lamp";
            buttonsInOrder("Living", {"sofa-button", "lamp", "window-button"})(scene);
        });
    }
};

TEST_F(LampButton, AButtonOfNoTaskBlocksTheRoomAndOpensNothing) {
    tap("lamp");
    EXPECT_EQ(logged("lamp"), 1u);
    ASSERT_EQ(room->Buttons.size(), 3u);
    EXPECT_EQ(room->Buttons[2].get()->ObjectNumber, 2);
    EXPECT_TRUE(room->fadeScene.getComponent<sh::BoxCollider>()->enabled());
    // Four seconds is well past the 0.7 s at which a real task shows its close-up, so a late
    // opening would be noticed.
    seconds(4);
    for (const sh::ObjectRef v : {sofaView, tvView, windowView}) EXPECT_FALSE(v.activeSelf());
    EXPECT_EQ(engine.log().errorCount(), 1u);  // the scene's fault
}

TEST_F(LivingRoom, TheSofaBringsTheToyBoxInAndMakesTheToysDraggable) {
    tap("sofa-button");
    EXPECT_FALSE(sofaView.activeSelf());  // still under the white flash
    seconds(0.7);
    EXPECT_TRUE(sofaView.activeSelf());
    EXPECT_FALSE(fadeBlocks());
    // The close-up is visible by now, but the toys stay fixed until the box has come in.
    EXPECT_FALSE(toys.front().getComponent<ItemDrag>());
    seconds(2.3);
    EXPECT_NEAR(toysBox.position().x, 3.06f, 1e-5f);
    EXPECT_NEAR(toysBox.position().y, -1.78f, 1e-5f);
    for (const sh::ObjectRef& toy : toys) {
        EXPECT_TRUE(toy.getComponent<ItemDrag>()) << toy.name();
        EXPECT_TRUE(toy.getComponent<PulseEffect>()) << toy.name();
    }
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

TEST_F(LivingRoom, TheTvMakesTheDiscsDraggableAfterTheClearFlash) {
    tap("tv-table-button");
    seconds(0.7);
    EXPECT_TRUE(tvView.activeSelf());
    EXPECT_FALSE(discs.front().getComponent<LivingRoomDrag>());
    // Two seconds after the tap are enough here, against three for the sofa, because the discs
    // wait for no box to slide in.
    seconds(1.3);
    for (const sh::ObjectRef& disc : discs) {
        EXPECT_TRUE(disc.getComponent<LivingRoomDrag>()) << disc.name();
        EXPECT_TRUE(disc.getComponent<PulseEffect>()) << disc.name();
    }
    // The bottle uses the same drag component but belongs to the window task, so opening the TV
    // must leave it alone.
    EXPECT_FALSE(bottle.getComponent<LivingRoomDrag>());
}

// The two counted groups: the count that finishes each and what its closing shows.
struct CountCase {
    const char* name;
    const char* button;
    // The object whose children are counted. It is also where placed items end up, so filling it
    // looks to the room like finished drags.
    sh::ObjectRef LivingFile::*group;
    int count;
    const char* logLine;
    sh::ObjectRef LivingFile::*view;
    sh::ObjectRef LivingFile::*dirt;
    sh::ObjectRef LivingFile::*clean;
    bool (Living::*done)() const;
    // Makes a failing case print its name instead of the raw bytes of the struct.
    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

const CountCase kCounts[] = {
    {"Sofa", "sofa-button", &LivingFile::toysBox, 7, "toys placedd", &LivingFile::sofaView,
     &LivingFile::sofaDirt, &LivingFile::sofaClean, &Living::sofaDone},
    {"Tv", "tv-table-button", &LivingFile::alldiscs, 9, "discs placedd", &LivingFile::tvView,
     &LivingFile::tvDirt, &LivingFile::tvClean, &Living::tvDone},
};

class LivingCounts : public LivingRoom, public ::testing::WithParamInterface<CountCase> {
  protected:
    // The table holds pointers to members, which are applied here to the running fixture; done()
    // does the same for the room's own query.
    sh::ObjectRef group() { return this->*(GetParam().group); }
    bool done() { return (room->*(GetParam().done))(); }
};

// A count is watched while its task is open.
TEST_P(LivingCounts, ReactOnlyToTheExactCountAndOnce) {
    tap(GetParam().button);
    seconds(3.5);
    // For the sofa the count goes to 6, then 8, then 7, and only the last closes the task. For the
    // TV it is 8, 10 and 9. Passing over the number between two frames does not count as reaching
    // it.
    fill(group(), GetParam().count - 1);
    seconds(5);
    EXPECT_FALSE(done());
    fill(group(), 2);
    seconds(5);
    EXPECT_FALSE(done());
    group().child(0).setParent({});
    seconds(5);
    EXPECT_TRUE(done());
    // Leaves the exact count and returns to it after the closing. A check that was still active
    // would log its line a second time.
    fill(group(), 1);
    step();
    group().child(0).setParent({});
    seconds(5);
    EXPECT_EQ(logged(GetParam().logLine), 1u);
}

TEST_P(LivingCounts, TheClosingSwapsTheLooksAndBringsTheButtonsBackAfter2Point1Seconds) {
    const CountCase& c = GetParam();
    tap(c.button);
    seconds(3.5);
    EXPECT_FALSE(buttonsBack());
    fill(group(), c.count);
    // Taken just before the single step, so the comparison shows that the check itself logs one
    // line and nothing else.
    const size_t linesBefore = engine.log().lines().size();
    step();  // the check
    const auto& lines = engine.log().lines();
    ASSERT_EQ(lines.size(), linesBefore + 1);
    EXPECT_EQ(lines.back().text, c.logLine);
    EXPECT_TRUE(praising());
    // At sixty frames a second, 126 frames are 2.1 s: 0.9 s of white flash and 1.2 s of clear
    // flash.
    EXPECT_EQ(framesUntil([&] { return buttonsBack(); }), 126);
    EXPECT_TRUE(done());
    EXPECT_FALSE((this->*c.view).activeSelf());
    EXPECT_FALSE((this->*c.dirt).activeSelf());
    EXPECT_TRUE((this->*c.clean).activeSelf());
    EXPECT_FALSE(fadeBlocks());
    EXPECT_FALSE(next.activeSelf());
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

INSTANTIATE_TEST_SUITE_P(Tasks, LivingCounts, ::testing::ValuesIn(kCounts),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(LivingRoom, TheWindowBringsTheSprayBottleInAndMakesItDraggable) {
    tap("window-button");
    seconds(0.7);
    EXPECT_TRUE(windowView.activeSelf());
    EXPECT_FALSE(fadeBlocks());
    seconds(2);
    EXPECT_NEAR(bottle.position().x, 3.29f, 1e-5f);
    EXPECT_NEAR(bottle.position().y, -0.6f, 1e-5f);
    EXPECT_TRUE(bottle.getComponent<LivingRoomDrag>());
    EXPECT_TRUE(bottle.getComponent<PulseEffect>());
    EXPECT_FALSE(wiper.getComponent<LivingRoomDrag>());
    // The wiper stays at its waiting place off screen until the spray stage is over.
    EXPECT_EQ(wiper.position(), kToolRest);
}

TEST_F(LivingRoom, TheSprayStageEndsOnlyWithBothPatchesAndOnce) {
    openWindow();
    windows().windowSide1 = true;
    seconds(1);
    EXPECT_TRUE(bottle.getComponent<LivingRoomDrag>());
    // Nobody pressed the bottle in this test, so the mist and the animation are started by hand.
    // Without that, finding them stopped below would prove nothing.
    mist.getComponent<sh::ParticleSystem>()->play();
    sprayAnimation()->setEnabled(true);
    sprayBoth();
    EXPECT_TRUE(praising());
    EXPECT_FALSE(playing(mist));
    EXPECT_FALSE(sprayAnimation()->enabled());
    // The components are looked for one frame after the check. This step is also the 1 added to
    // the count below, where 114 frames make 1.9 s.
    step();
    EXPECT_FALSE(bottle.getComponent<LivingRoomDrag>());
    EXPECT_FALSE(bottle.getComponent<sh::BoxCollider>());
    EXPECT_FALSE(bottle.getComponent<PulseEffect>());
    // The wiper is draggable 1.9 s after the check: bottle out, then the wiper in.
    EXPECT_EQ(1 + framesUntil([&] { return wiper.getComponent<LivingRoomDrag>() != nullptr; }),
              114);
    EXPECT_EQ(bottle.position(), kToolRest);
    EXPECT_NEAR(wiper.position().x, 3.29f, 1e-5f);
    EXPECT_TRUE(wiper.getComponent<PulseEffect>());
    // Later changes of the spray flags change nothing.
    windows().windowSide1 = false;
    step();
    sprayBoth();
    seconds(2);
    EXPECT_TRUE(wiper.getComponent<LivingRoomDrag>());
    EXPECT_NEAR(wiper.position().x, 3.29f, 1e-5f);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

TEST_F(LivingRoom, TheWipeStageClosesTheWindowTaskAfter3Point3SecondsWithoutALogLine) {
    openWindow();
    sprayBoth();
    seconds(2);
    // One cleaned side must not end the stage, so the wiper has to remain draggable for the whole
    // second.
    windows().windowCleanSide1 = true;
    seconds(1);
    EXPECT_TRUE(wiper.getComponent<LivingRoomDrag>());
    const size_t linesBefore = engine.log().lines().size();
    windows().windowCleanSide2 = true;
    step();  // the check
    EXPECT_TRUE(praising());
    // 1.2 s wiper out, 0.9 s white flash, 1.2 s clear flash; each hand-over may take a frame.
    EXPECT_NEAR(1 + framesUntil([&] { return buttonsBack(); }), 198, 1);
    EXPECT_TRUE(room->windowDone());
    EXPECT_EQ(wiper.position(), kToolRest);
    EXPECT_FALSE(wiper.getComponent<LivingRoomDrag>());
    EXPECT_FALSE(wiper.getComponent<sh::BoxCollider>());
    EXPECT_FALSE(windowView.activeSelf());
    EXPECT_FALSE(windowDirt.activeSelf());
    EXPECT_TRUE(windowClean.activeSelf());
    EXPECT_FALSE(fadeBlocks());
    // Unlike the sofa and the TV, this task closes without logging, so the number of lines stays
    // as it was before the check.
    EXPECT_EQ(engine.log().lines().size(), linesBefore);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

TEST_F(LivingRoom, TheThirdTaskCompletesTheRoomAndOnlyEntryZeroIsLeft) {
    // The tasks run in the order window, sofa, TV, so the room must finish whichever task comes
    // last. The waits cover each hand-over: 2 s for the 1.9 s change of tools and 3.5 s for the
    // 3.3 s closing.
    tap("window-button");
    seconds(3);
    sprayBoth();
    seconds(2);
    wipeBoth();
    seconds(3.5);
    tap("sofa-button");
    seconds(3);
    fill(toysBox, 7);
    seconds(2.5);
    EXPECT_TRUE(room->windowDone() && room->sofaDone());
    EXPECT_FALSE(next.activeSelf());
    EXPECT_EQ(logged("scene completed"), 0u);
    tap("tv-table-button");
    seconds(2);
    fill(alldiscs, 9);
    seconds(2.5);
    EXPECT_TRUE(room->roomDone());
    EXPECT_TRUE(next.activeSelf());
    EXPECT_TRUE(stars.getComponent<sh::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(stars.getComponent<sh::AudioSource>()->isPlaying());
    // Each opened task removed its own button, which leaves the entry at index 0. It names none of
    // the three tasks and must be enabled again at the end.
    ASSERT_EQ(room->Buttons.size(), 1u);
    EXPECT_TRUE(room->Buttons[0].get()->enabled());
    // Gives a repeated completion time to show up as a second log line.
    seconds(1);
    EXPECT_EQ(logged("scene completed"), 1u);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

TEST_F(LivingRoom, ANewVisitStartsWithUnsprayedWindows) {
    windows() = {};
    windows().windowSide1 = windows().windowSide2 = true;
    windows().windowCleanSide1 = windows().windowCleanSide2 = true;
    // The flags belong to the engine and not to one room, so the second room finds all four set
    // and has to clear them. Otherwise its window stages would count as done at once.
    engine.createObject("Living2").addComponent<Living>();
    step();
    const LivingWindows& w = windows();
    EXPECT_FALSE(w.windowSide1 || w.windowSide2 || w.windowCleanSide1 || w.windowCleanSide2);
}

}  // namespace
}  // namespace game::test
