/*
 * Drives the study room step by step and checks how it answers taps and item counts. Two fixtures
 * edit the scene's buttons before the room opens, to test the button list itself. The table,
 * wardrobe and floor tasks share one set of parameterized tests, fed by rows of expected values
 * that reach the fixture's objects through member pointers. Each of these tests taps a button and
 * lets the close-up open; the counting ones then fill the task's group and watch state, log and
 * timing. The last test plays all three tasks in one room, where only the third completes it.
 */
#include "rooms/study/study.h"

#include <functional>

#include "platform/engine/audio_source.h"
#include "platform/engine/particle_system.h"
#include "platform/paramtween/param_tween.h"
#include "rooms/common/item_drag.h"
#include "rooms/study/study_file.h"
#include "rooms/study/study_room_drag.h"

namespace game::test {
namespace {

using StudyRoom = StudyFile;

// Blocking is read from the collider alone, whatever the fade looks like at that moment.
bool fadeBlocks(Study* room) {
    return room->fadeScene.getComponent<sh::BoxCollider>()->enabled();
}

// Puts the table button between the other two, so that removing it has to shift a later entry.
class WardrobeFirst : public StudyFile {
  protected:
    void SetUp() override {
        open(buttonsInOrder("Study", {"wardrobe-button", "table-button", "floor-waste-button"}));
    }
};

TEST_F(WardrobeFirst, PressingTheTableButtonRemovesItAndRenumbersTheFloorButton) {
    const sh::ObjectRef table = engine.find("table-button");
    tap("table-button");
    EXPECT_EQ(logged("table-button"), 1u);
    // Stops the test here if the size is wrong, since the lines below index up to 2.
    ASSERT_EQ(room->Buttons.size(), 3u);
    EXPECT_EQ(room->Buttons[1].object().name(), "wardrobe-button");
    EXPECT_EQ(room->Buttons[1].get()->ObjectNumber, 1);
    EXPECT_EQ(room->Buttons[2].object().name(), "floor-waste-button");
    // ObjectNumber has to follow the list index: the floor button was listed after the table
    // button and moves down to 2 once that one is gone.
    EXPECT_EQ(room->Buttons[2].get()->ObjectNumber, 2);
    for (const auto& b : room->Buttons) EXPECT_FALSE(usable(b)) << b.object().name();
    EXPECT_FALSE(button("table-button")->enabled());
    EXPECT_TRUE(fadeBlocks(room));
    // The pressed button must lose both its pulse component and its running tweens, while the
    // wardrobe button, still waiting, keeps its own tweens.
    EXPECT_FALSE(table.getComponent<PulseEffect>());
    EXPECT_EQ(sh::ptween::count(table), 0);
    EXPECT_GT(sh::ptween::count(engine.find("wardrobe-button")), 0);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

// The wardrobe's button renamed, so that it names no task.
class PosterButton : public StudyFile {
  protected:
    void SetUp() override {
        open([](nlohmann::json& scene) {
            // The rename comes first because the order set on the next line already refers to the
            // button as "poster".
            objectIn(scene, "wardrobe-button")["name"] = "poster";
            buttonsInOrder("Study", {"table-button", "poster", "floor-waste-button"})(scene);
        });
    }
};

TEST_F(PosterButton, ABoxOfNoTaskBlocksTheRoomAndOpensNothing) {
    tap("poster");
    EXPECT_EQ(logged("poster"), 1u);
    ASSERT_EQ(room->Buttons.size(), 3u);
    EXPECT_EQ(room->Buttons[2].get()->ObjectNumber, 2);
    EXPECT_TRUE(fadeBlocks(room));
    // Well past the 0.7 seconds after which a real task's view is showing, so a late opening would
    // be caught too.
    seconds(4);
    for (const sh::ObjectRef v : {tableView, booksView, floorView}) EXPECT_FALSE(v.activeSelf());
    EXPECT_EQ(engine.log().errorCount(), 1u);  // the scene's fault
}

// One task's group, the count that finishes it and what its check shows.
struct TaskCase {
    const char* name;
    const char* button;
    // A pointer to member, because the rows are built before any fixture exists; each test applies
    // it to its own instance with this->*.
    sh::ObjectRef StudyFile::*group;
    int count;
    const char* logLine;  // "" when the check logs nothing
    int praiseFrames;     // from the check to the praise
    // Counted from the same frame as praiseFrames, not from the praise. All three rows leave 126
    // frames between the two: 126 - 0 for the table, 246 - 120 for the others.
    int buttonsFrames;    // from the check to the buttons back
    sh::ObjectRef StudyFile::*view;
    sh::ObjectRef StudyFile::*mover;  // the tray or the bin brought in
    sh::Vec3 moverIn;
    std::vector<sh::ObjectRef> StudyFile::*objects;
    bool studyDrag;  // false: the bedroom's drag, for waste
    bool (Study::*done)() const;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in failure
    // messages instead of its raw bytes.
    friend void PrintTo(const TaskCase& c, std::ostream* os) { *os << c.name; }
};

// In the floor row the dustbin is both the group that collects the waste and the object that moves
// in, so two fields name it.
const TaskCase kTasks[] = {
    {"Table",
     "table-button",
     &StudyFile::basket,
     7,
     "pencils placed",
     0,
     126,
     &StudyFile::tableView,
     &StudyFile::pencilTray,
     {0, -2.45f, 0},
     &StudyFile::pencils,
     true,
     &Study::tableDone},
    {"Wardrobe",
     "wardrobe-button",
     &StudyFile::allbooks,
     4,
     "",
     120,
     246,
     &StudyFile::booksView,
     &StudyFile::booksTray,
     {0, -2.57f, 0},
     &StudyFile::books,
     true,
     &Study::wardrobeDone},
    {"Floor",
     "floor-waste-button",
     &StudyFile::dustbin,
     9,
     "floor cleaning done",
     120,
     246,
     &StudyFile::floorView,
     &StudyFile::dustbin,
     {3.46f, -1.65f, 0},
     &StudyFile::waste,
     false,
     &Study::floorDone},
};

class StudyChecks : public StudyFile, public ::testing::WithParamInterface<TaskCase> {
  protected:
    sh::ObjectRef group() { return this->*(GetParam().group); }
    bool done() { return (room->*(GetParam().done))(); }
    // Frames stepped until `holds` is true; 0 when it already is.
    int framesUntil(const std::function<bool()>& holds, int limit = 600) {
        int frames = 0;
        while (!holds() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
    bool buttonsBack() {
        for (const auto& b : room->Buttons)
            if (!usable(b)) return false;
        return true;
    }
};

TEST_P(StudyChecks, TheButtonOpensItsCloseUpAndMakesItsObjectsDraggable) {
    const TaskCase& c = GetParam();
    const sh::ObjectRef view = this->*c.view;
    const std::vector<sh::ObjectRef>& objects = this->*c.objects;
    tap(c.button);
    EXPECT_FALSE(view.activeSelf());  // still under the white flash
    seconds(0.7);
    EXPECT_TRUE(view.activeSelf());
    EXPECT_FALSE(fadeBlocks(room));
    EXPECT_FALSE(objects.front().getComponent<PulseEffect>());
    // Three seconds after the tap in all: by now the tray or bin has arrived and the objects have
    // their drag and pulse, which the first object still lacked at 0.7 seconds.
    seconds(2.3);
    EXPECT_NEAR((this->*c.mover).position().x, c.moverIn.x, 1e-5f);
    EXPECT_NEAR((this->*c.mover).position().y, c.moverIn.y, 1e-5f);
    for (const sh::ObjectRef& o : objects) {
        // Each object must carry exactly one of the two drag components, so both are checked
        // against the same flag.
        EXPECT_EQ(o.getComponent<StudyRoomDrag>() != nullptr, c.studyDrag) << o.name();
        EXPECT_EQ(o.getComponent<ItemDrag>() != nullptr, !c.studyDrag) << o.name();
        EXPECT_TRUE(o.getComponent<PulseEffect>()) << o.name();
    }
    for (const auto& b : room->Buttons) EXPECT_FALSE(usable(b)) << b.object().name();
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

// A count is watched while its task is open.
TEST_P(StudyChecks, ReactOnlyToTheExactCountAndOnce) {
    tap(GetParam().button);
    seconds(3.5);
    // For the table the group goes 6, 8, 7. The jump from 6 to 8 happens between frames, so the
    // room never sees 7 on the way up, and a check for "at least 7" would wrongly finish at 8.
    fill(group(), GetParam().count - 1);
    seconds(5);
    EXPECT_FALSE(done());
    fill(group(), 2);
    seconds(5);
    EXPECT_FALSE(done());
    group().child(0).setParent({});
    seconds(5);
    EXPECT_TRUE(done());
    if (*GetParam().logLine) {
        // Leaves the exact count and returns to it, 7 to 8 to 7 for the table. The step in between
        // lets the room see the higher number; the log line must still appear only once.
        fill(group(), 1);
        step();
        group().child(0).setParent({});
        seconds(5);
        EXPECT_EQ(logged(GetParam().logLine), 1u);
    }
}

TEST_P(StudyChecks, PraiseAndButtonsComeBackOnTime) {
    tap(GetParam().button);
    seconds(3.5);
    EXPECT_FALSE(buttonsBack());
    fill(group(), GetParam().count - 1);
    // Runs a frame at one short of the count, so that whatever the log gains in the later step
    // comes from the last object.
    step();
    fill(group(), 1);
    const size_t linesBefore = engine.log().lines().size();
    step();  // the check
    const auto& lines = engine.log().lines();
    if (*GetParam().logLine) {
        // Has to be an ASSERT: lines.back() below needs at least one line.
        ASSERT_EQ(lines.size(), linesBefore + 1);
        EXPECT_EQ(lines.back().text, GetParam().logLine);
    } else {
        EXPECT_EQ(lines.size(), linesBefore);
    }
    const sh::ObjectRef sparkles = engine.find("task");
    const int praised = framesUntil([&] { return playing(sparkles); });
    EXPECT_EQ(praised, GetParam().praiseFrames);
    // The second wait starts where the first stopped, so the sum is measured from the check: 120 +
    // 126 = 246 for the wardrobe.
    EXPECT_EQ(praised + framesUntil([&] { return buttonsBack(); }), GetParam().buttonsFrames);
    EXPECT_TRUE(done());
    EXPECT_FALSE(fadeBlocks(room));
    // The rows with delayed praise, wardrobe and floor, must both end with the bin down at y =
    // -10.
    if (GetParam().praiseFrames > 0) {
        EXPECT_EQ(dustbin.position(), (sh::Vec3{3.46f, -10, 0}));
    }
    EXPECT_FALSE(next.activeSelf());
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

// The lambda's result becomes the test name's suffix, as in
// Tasks/StudyChecks.PraiseAndButtonsComeBackOnTime/Table, so row names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Tasks, StudyChecks, ::testing::ValuesIn(kTasks),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(StudyRoom, WardrobeThenTableThenFloorCompletesOnlyWithTheThird) {
    tap("wardrobe-button");
    seconds(3.5);
    fill(allbooks, 4);
    seconds(4.5);
    EXPECT_TRUE(wardrobeClean.activeSelf());
    EXPECT_FALSE(wardrobeDirt.activeSelf());
    EXPECT_FALSE(booksView.activeSelf());
    EXPECT_EQ(dustbin.position(), (sh::Vec3{3.46f, -10, 0}));

    tap("table-button");
    seconds(3.5);
    fill(basket, 7);
    // Shorter than the 4.5 seconds given to the other two tasks, as the table's praise comes
    // without their 120-frame delay.
    seconds(2.5);
    EXPECT_TRUE(tableClean.activeSelf());
    EXPECT_FALSE(tableDirt.activeSelf());
    EXPECT_FALSE(tableView.activeSelf());
    EXPECT_TRUE(room->tableDone() && room->wardrobeDone());
    // Two of three tasks are done here, which must neither show the next button nor log
    // completion.
    EXPECT_FALSE(next.activeSelf());
    EXPECT_EQ(logged("study room cleaning done"), 0u);

    tap("floor-waste-button");
    seconds(3.5);
    EXPECT_TRUE(floorView.activeSelf());
    EXPECT_NEAR(dustbin.position().y, -1.65f, 1e-5f);  // back in from below
    fill(dustbin, 9);
    seconds(4.5);
    EXPECT_FALSE(floorView.activeSelf());
    EXPECT_FALSE(floorDirt.activeSelf());
    EXPECT_TRUE(next.activeSelf());
    EXPECT_TRUE(stars.getComponent<sh::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(stars.getComponent<sh::AudioSource>()->isPlaying());
    EXPECT_EQ(logged("study room cleaning done"), 1u);
    // Lets the finished room run on, to show that completion is not logged again on later frames.
    seconds(1);
    EXPECT_EQ(logged("study room cleaning done"), 1u);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

}  // namespace
}  // namespace game::test
