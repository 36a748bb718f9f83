#pragma once
// The bathroom's controller (scene type "Bathroom"). Its tasks are the table in bathroom.cpp:
// the tub (4 bath toys into their basket, counted under "allbathtoys", the bath ring scrubbed
// away with the sponge, the foam rinsed off with the shower held over the tub), the basin (3
// toothbrushes into the cup one by one, counted under "allbrushes", the towel onto its rail, the tap turned on and off, the
// mirror cabinet shut) and the laundry (4 clothes into the washing machine, the wash started,
// the drum spinning, the clean clothes hung on the line, counted under "allclothes").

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
        v("tubClean", tubClean);
        v("basinClean", basinClean);
        v("laundryClean", laundryClean);
        v("tubDirtButton", tubDirtButton);
        v("basinDirtButton", basinDirtButton);
        v("laundryDirtButton", laundryDirtButton);
        v("tubPopup", tubPopup);
        v("basinPopup", basinPopup);
        v("laundryPopup", laundryPopup);
        v("sponge", sponge);
        v("shower", shower);
        v("tubFoam", tubFoam);
        v("tap", tap);
        v("tapWater", tapWater);
        v("cabinetDoor", cabinetDoor);
        v("cabinetShut", cabinetShut);
        v("machine", machine);
        v("dustbin", dustbin);
        v("washButton", washButton);
        v("cleanBasket", cleanBasket);
        v("nextButton", nextButton);
        v("Buttons", Buttons);
        v("Toys", Toys);
        v("Rings", Rings);
        v("Brushes", Brushes);
        v("towel", towel);
        v("Clothes", Clothes);
        v("CleanClothes", CleanClothes);
    }
    static void handlers(sh::HandlerTable<Bathroom>& h);
    static void lookups(sh::Lookups& l);

    sh::ObjectRef fadeScene;
    sh::ObjectRef tubClean;
    sh::ObjectRef basinClean;
    sh::ObjectRef laundryClean;
    sh::ObjectRef tubDirtButton;
    sh::ObjectRef basinDirtButton;
    sh::ObjectRef laundryDirtButton;
    sh::ObjectRef tubPopup;      // its first child is "allbathtoys"
    sh::ObjectRef basinPopup;    // its first child is "allbrushes", its second "towelrail"
    sh::ObjectRef laundryPopup;  // its first child is "allclothes"
    sh::ObjectRef sponge;
    sh::ObjectRef shower;  // its first child is the shower's water
    sh::ObjectRef tubFoam;
    sh::ObjectRef tap;  // a button with its own sound
    sh::ObjectRef tapWater;
    sh::ObjectRef cabinetDoor;  // the open door, a button
    sh::ObjectRef cabinetShut;  // the door shut, shown once it swings to
    sh::ObjectRef machine;
    sh::ObjectRef dustbin;  // the machine's drum, where the clothes go
    sh::ObjectRef washButton;
    sh::ObjectRef cleanBasket;
    sh::ObjectRef nextButton;
    ButtonList Buttons;
    std::vector<sh::ObjectRef> Toys;
    std::vector<sh::ObjectRef> Rings;
    std::vector<sh::ObjectRef> Brushes;  // into the cup in this order
    sh::ObjectRef towel;
    std::vector<sh::ObjectRef> Clothes;
    std::vector<sh::ObjectRef> CleanClothes;

    // Task button handler; `num` is the pressed button's ObjectNumber.
    void BathroomButtons(int32_t num) { tasks_.press(num); }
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

}  // namespace game
