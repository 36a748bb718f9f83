#pragma once
// The kitchen's controller. Three tasks, in any order, each opened by its task button: the fridge
// (7 food items onto their silhouettes, counted under "allFridgeItems"), the shelf (7 kitchen
// items, counted under "allKitchenItems") and the sink (5 bowls washed one after the other:
// carried in, liquid poured, scrubbed with the sponge, rinsed under the tap). Counts are read
// every frame; each reaction is latched in the frame its check succeeds.

#include <cstdint>
#include <functional>
#include <vector>

#include "mechanics/task_buttons.h"
#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace game {

// The kitchen's class-wide values: they outlive a scene but are reset by each new controller.
struct KitchenState : sh::EngineService {
    int32_t itemsCount = 0;
    int32_t bowlCleanCount = 1;  // 1-based number of the bowl in work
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
        v("fridgItems", fridgItems);
        v("kitchenItems", kitchenItems);
        v("kitchenBowls", kitchenBowls);
    }
    static void handlers(sh::HandlerTable<Kitchen>& h);
    static void lookups(sh::Lookups& l);

    static int32_t& bowlCleanCount(sh::Engine& engine) {
        return engine.service<KitchenState>().bowlCleanCount;
    }
    static int32_t& itemsCount(sh::Engine& engine) {
        return engine.service<KitchenState>().itemsCount;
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
    std::vector<sh::ObjectRef> fridgItems;
    std::vector<sh::ObjectRef> kitchenItems;  // all but "pan2", which joins after six
    std::vector<sh::ObjectRef> kitchenBowls;  // in washing order

    // Task button handler; `num` is the pressed button's ObjectNumber.
    void KitchenButtons(int32_t num);
    // Next button handler: back to the room selection.
    void next();

    // The washing-up steps, called by the drag component and the tap.
    void bowlPos(sh::ObjectRef bowl);
    void dishWasherPlace(sh::ObjectRef dishwasher);
    void StopPar();
    void spongeOut(sh::ObjectRef sponge);
    void tapNull();
    void bowlWashedOut(sh::ObjectRef washedBowl);

    // The bowl in work; none, with the scene's fault logged, when the list is too short.
    sh::ObjectRef bowlInWork() const;

    // Stages, for tests and tools.
    bool fridgeDone() const { return kitchenCleanCheck1; }
    bool shelfDone() const { return kitchenCleanCheck2; }
    bool sinkDone() const { return kitchenCleanCheck3; }
    bool roomDone() const { return kitchenCleanCheckAll; }

    void start() override;
    void update() override;

  private:
    enum class Task { Fridge, Shelf, Sink };
    // The close-up shown, a clear flash, the tray brought in (none for the shelf), then the
    // task's objects made draggable and pulsing.
    void open(Task task);
    void makeDraggable(Task task);
    // Praise, a white flash, `swap` (close-up and dirt away, clean look in), a clear flash, then
    // the remaining buttons enabled and `done` set.
    void closeTask(std::function<void()> swap, bool& done);

    sh::ObjectRef buttonNames;
    bool countFridgeItems = false;
    bool countKitchenItems = false;
    bool kitchenCleanCheck1 = false;
    bool kitchenCleanCheck2 = false;
    bool kitchenCleanCheck3 = false;
    bool kitchenCleanCheckAll = false;
    sh::ObjectRef allFridgeItems_;
    sh::ObjectRef allKitchenItems_;
};

// Attaches the kitchen's drag component and the pulse to `obj`.
void makeKitchenDraggable(sh::ObjectRef obj);

}  // namespace game
