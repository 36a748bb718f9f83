#pragma once
// The kitchen's controller (scene type "Kitchen"). Its tasks are the table in kitchen.cpp: the
// fridge (7 food items onto their silhouettes, counted under "allFridgeItems"), the shelf (7
// kitchen items, counted under "allKitchenItems") and the sink, whose washing-up is the kitchen's
// own sequence: five bowls, each carried in, soaped, scrubbed, rinsed under the tap and slid out.

#include <cstdint>
#include <vector>

#include "mechanics/task_buttons.h"
#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"
#include "platform/engine/sequence.h"
#include "rooms/common/room_tasks.h"

namespace game {

// The kitchen's class-wide values: they outlive a scene but are reset by each new controller.
struct KitchenState : sh::EngineService {
    int32_t bowlCleanCount = 1;   // 1-based number of the bowl in work
    bool sinkAwaitsBowl = false;  // the bowl in work has yet to be carried into the sink
};

class Kitchen : public sh::ComponentOf<Kitchen> {
  public:
    static constexpr const char* kTypeName = "Kitchen";
    static constexpr int kBowls = 5;
    template <class V>
    void fields(V& v) {
        v("fadeScene", fadeScene);
        v("fridgeClean", fridgeClean);
        v("shelfClean", shelfClean);
        v("sinkClean", sinkClean);
        v("fridgeDirtButton", fridgeDirtButton);
        v("shelfDirtButton", shelfDirtButton);
        v("sinkDirtButton", sinkDirtButton);
        v("fridgePopup", fridgePopup);
        v("shelfPopup", shelfPopup);
        v("sinkPopup", sinkPopup);
        v("grid", grid);
        v("gridKitchen", gridKitchen);
        v("dishWasher", dishWasher);
        v("sponge", sponge);
        v("arrow", arrow);
        v("nextButton", nextButton);
        v("Buttons", Buttons);
        v("fridgItems", fridgeItems);
        v("kitchenItems", kitchenItems);
        v("kitchenBowls", kitchenBowls);
    }
    static void handlers(sh::HandlerTable<Kitchen>& h);
    static void lookups(sh::Lookups& l);

    static int32_t& bowlCleanCount(sh::Engine& engine) {
        return engine.service<KitchenState>().bowlCleanCount;
    }
    static bool& sinkAwaitsBowl(sh::Engine& engine) {
        return engine.service<KitchenState>().sinkAwaitsBowl;
    }

    sh::ObjectRef fadeScene;
    sh::ObjectRef fridgeClean;
    sh::ObjectRef shelfClean;
    sh::ObjectRef sinkClean;
    sh::ObjectRef fridgeDirtButton;
    sh::ObjectRef shelfDirtButton;
    sh::ObjectRef sinkDirtButton;
    sh::ObjectRef fridgePopup;  // its first child is "allFridgeItems"
    sh::ObjectRef shelfPopup;   // its first child is "allKitchenItems"
    sh::ObjectRef sinkPopup;
    sh::ObjectRef grid;
    sh::ObjectRef gridKitchen;
    sh::ObjectRef dishWasher;
    sh::ObjectRef sponge;
    sh::ObjectRef arrow;
    sh::ObjectRef nextButton;
    ButtonList Buttons;
    std::vector<sh::ObjectRef> fridgeItems;
    std::vector<sh::ObjectRef> kitchenItems;  // all but "pan2", which joins after six
    std::vector<sh::ObjectRef> kitchenBowls;  // in washing order

    // Task button handler; `num` is the pressed button's ObjectNumber.
    void pressTask(int32_t num) { tasks_.press(num); }
    // Next button handler: back to the room selection.
    void next();
    // The tap's button handler: the water runs.
    void tapNull() { tapOpened.fire(); }

    // The washing-up's hand-overs, fired by the drag component.
    sh::Signal bowlInSink;      // the dirty bowl was carried into the sink
    sh::Signal bottleOverSink;  // the liquid bottle reached the sink
    sh::Signal bowlScrubbed;    // the sponge turned all the dirt into foam
    sh::Signal bowlRinsed;      // the water washed the foam off

    // The bowl in work; none, with the scene's fault logged, when the list is too short.
    sh::ObjectRef bowlInWork() const;

    // Stages, for tests and tools.
    bool fridgeDone() const { return tasks_.closed("fridge-button"); }
    bool shelfDone() const { return tasks_.closed("shelf-button"); }
    bool sinkDone() const { return tasks_.closed("sink-button"); }
    bool roomDone() const { return tasks_.roomDone(); }

    void start() override;
    void update() override { tasks_.update(); }

  private:
    sh::Sequence washUp();
    // The stages of one bowl.
    sh::Sequence carryIntoSink(sh::ObjectRef bowl);
    sh::Sequence pourSoap();
    sh::Sequence scrub();
    sh::Sequence openTap(sh::ObjectRef tap, sh::ObjectRef waterDrops, sh::ObjectRef waterSound);
    sh::Sequence slideOut(sh::ObjectRef bowl, bool last, sh::ObjectRef waterDrops,
                          sh::ObjectRef waterSound);

    sh::Signal tapOpened;
    RoomTasks tasks_;
};

namespace kitchen {
// Adds the room's component classes to the game's list; the build calls it for each room folder.
void registerComponents(sh::ComponentRegistry& registry);
}  // namespace kitchen

}  // namespace game
