#pragma once
// The bedroom's controller (scene type "Bedroom"). The room is cleaned in three stages: its own
// tidy-up (17 items dragged onto their silhouettes, counted under "allitems"), which wakes the
// task buttons, then the two tasks of its table in bedroom.cpp in either order: the floor (8
// pieces of waste into the dustbin, then the vacuum cleaner) and the mirror (the spray bottle,
// then the towel).

#include <cstdint>
#include <vector>

#include "mechanics/task_buttons.h"
#include "platform/engine/component_type.h"
#include "platform/engine/sequence.h"
#include "rooms/common/room_tasks.h"

namespace game {

class Bedroom : public sh::ComponentOf<Bedroom> {
  public:
    static constexpr const char* kTypeName = "Bedroom";
    template <class V>
    void fields(V& v) {
        v("fadeScene", fadeScene);
        v("floorClean", floorView);
        v("mirrorClean", mirrorView);
        v("dustbin", dustbin);
        v("floorDirtButton", floorSpot);
        v("windowDirtButton", mirrorSmudge);
        v("vaccumCleaner", vacuumCleaner);
        v("floorPopup", floorPopup);
        v("windowPopup", mirrorPopup);
        v("grid", grid);
        v("nextButton", nextButton);
        v("Buttons", Buttons);
        v("AllItems", AllItems);
        v("Waste", Waste);
        v("cleaningTools", cleaningTools);
    }
    static void handlers(sh::HandlerTable<Bedroom>& h);
    static void lookups(sh::Lookups& l);

    sh::ObjectRef fadeScene;
    sh::ObjectRef floorView;
    sh::ObjectRef mirrorView;
    sh::ObjectRef dustbin;
    sh::ObjectRef floorSpot;
    sh::ObjectRef mirrorSmudge;
    sh::ObjectRef vacuumCleaner;
    sh::ObjectRef floorPopup;
    sh::ObjectRef mirrorPopup;
    sh::ObjectRef grid;
    sh::ObjectRef nextButton;
    ButtonList Buttons;
    std::vector<sh::ObjectRef> AllItems;
    std::vector<sh::ObjectRef> Waste;
    std::vector<sh::ObjectRef> cleaningTools;

    // Task button handler; `num` is the pressed button's ObjectNumber.
    void pressTask(int32_t num) { tasks_.press(num); }
    // The vacuum cleaner has cleaned the floor.
    void cleanerOut() { floorVacuumed.fire(); }
    // Next button handler: back to the room selection.
    void next();

    // The tools' hand-overs, fired by their drag components.
    sh::Signal sprayOnMirror;  // the spray bottle reached the mirror
    sh::Signal mirrorRubbed;   // the towel rubbed the mirror clean
    sh::Signal floorVacuumed;  // the vacuum cleaner took the last of the floor dirt

    void start() override;
    void update() override;

  private:
    sh::Sequence floor();
    sh::Sequence mirror();
    sh::ObjectRef tool(size_t index) const;

    bool itemsPlaced_ = false;
    sh::ObjectRef allItems_;
    RoomTasks tasks_;
};

namespace bedroom {
// Adds the room's component classes to the game's list; the build calls it for each room folder.
void registerComponents(sh::ComponentRegistry& registry);
}  // namespace bedroom

}  // namespace game
