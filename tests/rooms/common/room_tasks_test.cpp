// The room shape on every room's own scene file: each counted task opens from its button and
// closes on its count; a scene changed to lack what a task needs is the scene's fault, logged,
// and the room goes on.

#include "rooms/common/room_tasks.h"

#include <string>
#include <vector>

#include "mechanics/sprite_button.h"
#include "platform/engine/box_collider.h"
#include "rooms/common/room_file.h"

namespace game::test {
namespace {

struct CountedTask {
    const char* name;
    const char* scene;
    const char* button;
    const char* view;   // the close-up
    const char* group;  // what counts
    int total;
    const char* placedLog;  // "" when the task logs none
    bool closesOnCount;     // false: the room's own steps follow the count
    friend void PrintTo(const CountedTask& t, std::ostream* os) { *os << t.name; }
};

const CountedTask kCounted[] = {
    {"BedroomFloor", "Bedroom", "floor_button", "floor_view", "dustbin", 8, "show cleaner", false},
    {"KitchenFridge", "Kitchen", "fridge-button", "fridge_view", "allFridgeItems", 7,
     "fridge items placedd", true},
    {"KitchenShelf", "Kitchen", "shelf-button", "shelf_view", "allKitchenItems", 7, "", true},
    {"LivingSofa", "Living", "sofa-button", "sofa_view", "dustbin", 7, "toys placedd", true},
    {"LivingTv", "Living", "tv-table-button", "tv_view", "alldiscs", 9, "discs placedd", true},
    {"StudyTable", "Study", "table-button", "table_view", "pencils-basket", 7, "pencils placed",
     true},
    {"StudyWardrobe", "Study", "wardrobe-button", "books_view", "allbooks", 4, "", true},
    {"StudyFloor", "Study", "floor-waste-button", "floor_view", "dustbin", 9, "floor cleaning done",
     true},
};

class RoomShape : public RoomFile, public ::testing::WithParamInterface<CountedTask> {
  protected:
    // The bedroom's task buttons wake once its tidy-up is done.
    void readyTheButtons() {
        if (std::string(GetParam().scene) != "Bedroom") return;
        fill(engine.find("allitems"), 17);
        step();
    }
    bool buttonLive(const std::string& name) {
        const sh::ObjectRef b = engine.find(name);
        return b.getComponent<SpriteButton>()->enabled() &&
               b.getComponent<sh::BoxCollider>()->enabled();
    }
    bool overlayOn() { return engine.find("fadeScene").getComponent<sh::BoxCollider>()->enabled(); }
    // The task buttons other than this row's.
    std::vector<std::string> otherButtons() {
        std::vector<std::string> names;
        const sh::ObjectRef ui = engine.find("ui");
        for (int i = 0; i < ui.childCount(); ++i) {
            const sh::ObjectRef b = ui.child(i);
            if (b.getComponent<SpriteButton>() && b.activeInHierarchy() &&
                b.name() != GetParam().button && b.name() != "hiddenButton")
                names.push_back(b.name());
        }
        return names;
    }
};

TEST_P(RoomShape, TheButtonOpensTheTaskAndItsCountClosesIt) {
    const CountedTask& t = GetParam();
    ASSERT_TRUE(load(t.scene));
    readyTheButtons();
    const std::vector<std::string> others = otherButtons();
    ASSERT_FALSE(others.empty());
    tap(t.button);
    EXPECT_EQ(logged(t.button), 1u);
    for (const auto& b : others) EXPECT_FALSE(buttonLive(b)) << b;
    seconds(3);
    EXPECT_TRUE(engine.find(t.view).activeSelf());
    EXPECT_FALSE(overlayOn());

    const sh::ObjectRef group = engine.find(t.group);
    fill(group, t.total - 1);
    seconds(1);
    if (*t.placedLog) {
        EXPECT_EQ(logged(t.placedLog), 0u);
    }
    fill(group, 1);
    step();
    if (*t.placedLog) {
        EXPECT_EQ(logged(t.placedLog), 1u);
    }
    seconds(6);
    if (t.closesOnCount) {
        EXPECT_FALSE(engine.find(t.view).activeSelf());
        for (const auto& b : others) EXPECT_TRUE(buttonLive(b)) << b;
    } else {
        for (const auto& b : others) EXPECT_FALSE(buttonLive(b)) << b;  // its own steps go on
    }
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

INSTANTIATE_TEST_SUITE_P(EveryCountedTask, RoomShape, ::testing::ValuesIn(kCounted),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RoomFile, AButtonThatNamesNoTaskIsTheScenesFault) {
    ASSERT_TRUE(load("Kitchen", [](nlohmann::json& scene) {
        objectIn(scene, "shelf-button")["name"] = "pantry-button";
        for (auto& entry : componentIn(scene, "Kitchen", "Kitchen")["Buttons"])
            if (entry == "ui/shelf-button") entry = "ui/pantry-button";
    }));
    tap("pantry-button");
    EXPECT_EQ(logged("scene fault: 'pantry-button' is no task button of the kitchen"), 1u);
    seconds(3);
    EXPECT_FALSE(engine.find("shelf_view").activeSelf());
    tap("fridge-button");  // the press took every button down, as a real press does
    EXPECT_EQ(logged("fridge-button"), 0u);
}

// A bedroom without "allitems" never finishes its tidy-up: the fault is logged, the task
// buttons stay dead, the items can still be carried.
TEST_F(RoomFile, ABedroomWithoutItsItemGroupKeepsItsButtonsDead) {
    ASSERT_TRUE(load("Bedroom", [](nlohmann::json& scene) { removeFrom(scene, "allitems"); }));
    seconds(1);
    EXPECT_EQ(logged("scene fault: no object 'allitems' for the tidy-up count"), 1u) << errors();
    tap("floor_button");
    EXPECT_EQ(logged("floor_button"), 0u);
    EXPECT_EQ(logged("items placed"), 0u);
}

// A kitchen whose list of bowls is short washes what it has, then logs the fault and waits.
TEST_F(RoomFile, AShortListOfBowlsStopsTheSinkWithTheFaultLogged) {
    ASSERT_TRUE(load("Kitchen", [](nlohmann::json& scene) {
        componentIn(scene, "Kitchen", "Kitchen")["kitchenBowls"] = nlohmann::json::array();
    }));
    tap("sink-button");
    seconds(4);
    EXPECT_TRUE(engine.find("sink_view").activeSelf());
    EXPECT_EQ(logged("scene fault: kitchenBowls has no bowl 1"), 1u);
    seconds(5);
    EXPECT_TRUE(engine.find("sink_view").activeSelf());
}

}  // namespace
}  // namespace game::test
