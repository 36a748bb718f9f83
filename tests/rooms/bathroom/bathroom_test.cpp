#include "rooms/bathroom/bathroom.h"

#include "platform/engine/particle_system.h"
#include "rooms/common/item_drag.h"
#include "rooms/common/room_file.h"
#include "rooms/common/silhouette.h"
#include "rooms/common/silhouette_drag.h"
#include "rooms/common/tool_drag.h"

namespace game::test {
namespace {

// The bathroom from its scene file, after `change` where a test asks for a fault.
class BathroomRoom : public RoomFile {
  protected:
    void open(const Change& change = {}) {
        room = startRoom<Bathroom>("Bathroom", change);
        ASSERT_TRUE(room);
    }
    void SetUp() override { open(); }
    // Carries `item` onto its place in `frames` steps.
    void place(sh::ObjectRef item, int frames = 20) {
        hold(item, engine.find(item.name() + "_a").position(), frames);
        release();
    }
    bool draggable(sh::ObjectRef o) {
        return o.getComponent<SilhouetteDrag>() || o.getComponent<ItemDrag>() ||
               o.getComponent<ToolDrag>();
    }
    Bathroom* room = nullptr;
};

// The toothbrushes go into the cup one by one: only the next one can be picked up.
TEST_F(BathroomRoom, TheToothbrushesAreOfferedOneByOne) {
    tap("basin-button");
    seconds(3);
    ASSERT_EQ(room->Brushes.size(), 3u);
    for (size_t i = 0; i < room->Brushes.size(); ++i) {
        SCOPED_TRACE(i);
        for (size_t j = 0; j < room->Brushes.size(); ++j)
            EXPECT_EQ(draggable(room->Brushes[j]), i == j) << j;
        place(room->Brushes[i]);
    }
    EXPECT_EQ(logged("toothbrushes placed"), 1u);
    EXPECT_TRUE(draggable(room->towel));
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

// The tap answers only once the towel hangs; its first press runs the water, its second stops it,
// and then the cabinet door can be shut.
TEST_F(BathroomRoom, TheTapRunsTheWaterUntilItIsTurnedOffAgain) {
    tap("basin-button");
    seconds(3);
    for (const sh::ObjectRef& brush : room->Brushes) place(brush);
    EXPECT_FALSE(usable(room->tap.getComponent<SpriteButton>()));
    place(room->towel, 30);
    EXPECT_TRUE(usable(room->tap.getComponent<SpriteButton>()));
    EXPECT_FALSE(usable(room->cabinetDoor.getComponent<SpriteButton>()));
    tap("tap");
    EXPECT_TRUE(playing(room->tapWater));
    EXPECT_TRUE(playing(engine.find("watersound")));
    tap("tap");
    EXPECT_FALSE(playing(room->tapWater));
    EXPECT_FALSE(playing(engine.find("watersound")));
    EXPECT_FALSE(usable(room->tap.getComponent<SpriteButton>()));
    EXPECT_TRUE(usable(room->cabinetDoor.getComponent<SpriteButton>()));
    tap("cabinet_door");
    seconds(1);
    EXPECT_FALSE(room->cabinetDoor.activeSelf());
    EXPECT_TRUE(room->cabinetShut.activeSelf());
    EXPECT_EQ(room->cabinetShut.localScale(), (sh::Vec3{1, 1, 1}));
    EXPECT_EQ(logged("cabinet shut"), 1u);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

// The wash starts only with every piece of clothing in the drum; the line's places appear once
// the drum has stopped, and the clean clothes can then be hung.
TEST_F(BathroomRoom, TheLineAppearsWhenTheDrumStops) {
    tap("laundry-button");
    seconds(3);
    const sh::ObjectRef firstPlace = engine.find("clean_sock_a");
    for (const sh::ObjectRef& clothes : room->Clothes) {
        EXPECT_FALSE(usable(room->washButton.getComponent<SpriteButton>()));
        hold(clothes, room->dustbin.position(), 20);
        release();
        seconds(1);
    }
    EXPECT_EQ(logged("clothes in the machine"), 1u);
    EXPECT_TRUE(usable(room->washButton.getComponent<SpriteButton>()));
    tap("wash_button");
    EXPECT_TRUE(playing(engine.find("drumhum")));
    EXPECT_EQ(colorOf(firstPlace), kSilhouetteHidden);
    for (const sh::ObjectRef& clean : room->CleanClothes) EXPECT_FALSE(draggable(clean));
    seconds(3.5);
    EXPECT_FALSE(playing(engine.find("drumhum")));
    for (int i = 0; i < room->dustbin.childCount(); ++i)
        EXPECT_FALSE(room->dustbin.child(i).activeSelf());
    EXPECT_EQ(colorOf(firstPlace), (sh::Color{0, 0, 0, kShadowAlpha}));
    for (const sh::ObjectRef& clean : room->CleanClothes) EXPECT_TRUE(draggable(clean));
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

// A scene without one of the room's own parts, and without the controller's fields that named it.
struct MissingPart {
    const char* object;
    std::vector<const char*> fields;
    const char* task;  // the task button whose work reaches for the part
    friend void PrintTo(const MissingPart& m, std::ostream* os) { *os << m.object; }
};

class BathroomWithout : public BathroomRoom, public ::testing::WithParamInterface<MissingPart> {
  protected:
    void SetUp() override {
        open([](nlohmann::json& scene) {
            removeFrom(scene, GetParam().object);
            for (const char* field : GetParam().fields)
                componentIn(scene, "Bathroom", "Bathroom").erase(field);
        });
    }
    // The task worked as a child would, up to and past the missing part.
    void work(const std::string& task) {
        tap(task);
        seconds(3);
        if (task == "tub-button") {
            for (const sh::ObjectRef& toy : room->Toys) place(toy);
            seconds(2);
            if (room->sponge) {
                sh::Vec3 at{-3.2f, -0.75f, 0};
                hold(room->sponge, at, 20);
                for (const float x : {-0.6f, 2.9f, -0.6f, -4.2f}) {
                    dragPath(at, {x, -0.75f, 0}, 60);
                    at = {x, -0.75f, 0};
                }
                release();
            }
        } else if (task == "basin-button") {
            for (const sh::ObjectRef& brush : room->Brushes) place(brush);
            place(room->towel, 30);
            tap("tap");
        } else {
            for (const sh::ObjectRef& clothes : room->Clothes) {
                hold(clothes, room->dustbin.position(), 20);
                release();
                seconds(1);
            }
            tap("wash_button");
        }
        seconds(8);
    }
};

// The fault is named in the log where the room reaches for the part, and no frame stops.
TEST_P(BathroomWithout, TheFaultIsLoggedAndTheRoomGoesOn) {
    work(GetParam().task);
    EXPECT_NE(errors().find("scene fault"), std::string::npos) << errors();
}

INSTANTIATE_TEST_SUITE_P(Parts, BathroomWithout,
                         ::testing::Values(MissingPart{"sponge", {"sponge"}, "tub-button"},
                                           MissingPart{"shower", {"shower"}, "tub-button"},
                                           MissingPart{"tub_foam", {"tubFoam"}, "tub-button"},
                                           MissingPart{"tap", {"tap"}, "basin-button"},
                                           MissingPart{
                                               "wash_button", {"washButton"}, "laundry-button"}),
                         [](const auto& p) { return std::string(p.param.object); });

}  // namespace
}  // namespace game::test
