#pragma once
// The bathroom's controller (scene type "Bathroom"). Its tasks are the table in bathroom.cpp:
// the tub (4 bath toys into their basket, counted under "allbathtoys", the bath ring scrubbed
// away with the sponge, the foam rinsed off with the shower held over the tub), the basin (3
// toothbrushes into the cup one by one, counted under "allbrushes", the towel onto its rail, the
// tap turned on and off, the mirror cabinet shut) and the laundry (4 clothes into the washing
// machine, the wash started, the drum spinning, the clean clothes hung on the line, counted under
// "allclothes").

#include <cstdint>
#include <vector>

#include "mechanics/task_buttons.h"
#include "platform/engine/component_type.h"
#include "platform/engine/sequence.h"
#include "rooms/common/room_tasks.h"
#include "rooms/common/tool_drag.h"

namespace game {

class Bathroom : public sh::ComponentOf<Bathroom> {
  public:
    static constexpr const char* kTypeName = "Bathroom";
    template <class V>
    void fields(V& v) {
        v("fadeScene", fadeScene);
        v("nextButton", nextButton);
        v("Buttons", Buttons);
        v("tubPopup", tubPopup);
        v("tubDirtButton", tubDirtButton);
        v("tubClean", tubClean);
        v("tubFoam", tubFoam);
        v("sponge", sponge);
        v("shower", shower);
        v("Toys", Toys);
        v("Rings", Rings);
        v("basinPopup", basinPopup);
        v("basinDirtButton", basinDirtButton);
        v("basinClean", basinClean);
        v("towel", towel);
        v("tap", tap);
        v("tapWater", tapWater);
        v("cabinetDoor", cabinetDoor);
        v("cabinetShut", cabinetShut);
        v("Brushes", Brushes);
        v("laundryPopup", laundryPopup);
        v("laundryDirtButton", laundryDirtButton);
        v("laundryClean", laundryClean);
        v("machine", machine);
        v("dustbin", dustbin);
        v("washButton", washButton);
        v("cleanBasket", cleanBasket);
        v("Clothes", Clothes);
        v("CleanClothes", CleanClothes);
    }
    static void handlers(sh::HandlerTable<Bathroom>& h);
    static void lookups(sh::Lookups& l);

    sh::ObjectRef fadeScene, nextButton;
    ButtonList Buttons;
    // The tub: its close-up (its first child is "allbathtoys"), its looks, the toys, the ring
    // spots and the foam, the two tools (the shower's first child is its water).
    sh::ObjectRef tubPopup, tubDirtButton, tubClean, tubFoam, sponge, shower;
    std::vector<sh::ObjectRef> Toys, Rings;
    // The basin: its close-up (its first child is "allbrushes", its second "towelrail"), its
    // looks, the towel, the tap (a button with its own sound) and its water, the cabinet's door
    // open (a button) and shut (shown once it swings to).
    sh::ObjectRef basinPopup, basinDirtButton, basinClean, towel, tap, tapWater, cabinetDoor,
        cabinetShut;
    std::vector<sh::ObjectRef> Brushes;  // into the cup in this order
    // The laundry: its close-up (its first child is "allclothes"), its looks, the machine, its
    // drum (where the clothes go), its button, and the basket the clean clothes come in.
    sh::ObjectRef laundryPopup, laundryDirtButton, laundryClean, machine, dustbin, washButton,
        cleanBasket;
    std::vector<sh::ObjectRef> Clothes, CleanClothes;

    // Task button handler; `num` is the pressed button's ObjectNumber.
    void pressTask(int32_t num) { tasks_.press(num); }
    // Next button handler: back to the room selection.
    void next();
    // The basin's and the machine's buttons.
    void tapTurned() { tapPressed_.fire(); }
    void doorShut() { doorPressed_.fire(); }
    void washStarted() { washPressed_.fire(); }

    // Stages, for tests and tools.
    bool tubDone() const { return tasks_.closed("tub-button"); }
    bool basinDone() const { return tasks_.closed("basin-button"); }
    bool laundryDone() const { return tasks_.closed("laundry-button"); }
    bool roomDone() const { return tasks_.roomDone(); }

    void start() override;
    void update() override { tasks_.update(); }

  private:
    sh::Sequence scrubAndRinse();
    sh::Sequence basin();
    sh::Sequence wash();
    // Waits until `group` holds `count` children.
    sh::WaitFor filled(sh::ObjectRef group, int count);
    // Makes `button` live until it is pressed; the wait ends with the press.
    sh::Sequence pressOf(sh::ObjectRef button, sh::Signal& pressed);
    // The tool comes in and cleans `job`'s spots; the wait ends once they are clear and it left.
    sh::Sequence useTool(sh::ObjectRef tool, ToolDrag::Job job);

    sh::Signal tapPressed_;
    sh::Signal doorPressed_;
    sh::Signal washPressed_;
    sh::Signal toolDone_;
    RoomTasks tasks_;
};

namespace bathroom {
// Adds the room's component classes to the game's list; the build calls it for each room folder.
void registerComponents(sh::ComponentRegistry& registry);
}  // namespace bathroom

}  // namespace game
