#pragma once
// The study's controller (scene type "Study"). Its tasks are the table in study.cpp: the table
// (7 pencils into "pencils-basket"), the wardrobe (4 books onto the shelves, counted under
// "allbooks") and the floor (9 pieces of waste into the dustbin). Its own step: the dustbin
// leaves before the wardrobe and the floor close.

#include <cstdint>
#include <vector>

#include "mechanics/task_buttons.h"
#include "platform/engine/component_type.h"
#include "platform/engine/sequence.h"
#include "rooms/common/room_tasks.h"

namespace game {

class Study : public sh::ComponentOf<Study> {
  public:
    static constexpr const char* kTypeName = "Study";
    template <class V>
    void fields(V& v) {
        v("fadeScene", fadeScene);
        v("floorClean", floorView);
        v("tableClean", tableClean);
        v("wardrobeClean", wardrobeClean);
        v("pencilGrid", pencilGrid);
        v("dustbin", dustbin);
        v("floorDirtButton", floorDirtButton);
        v("tableDirtButton", tableDirtButton);
        v("wardrobeDirtButton", wardrobeDirtButton);
        v("tablePopup", tablePopup);
        v("booksPopup", booksPopup);
        v("booksGrid", booksGrid);
        v("nextButton", nextButton);
        v("Buttons", Buttons);
        v("Pencils", Pencils);
        v("Waste", Waste);
        v("Books", Books);
    }
    static void handlers(sh::HandlerTable<Study>& h);
    static void lookups(sh::Lookups& l);

    sh::ObjectRef fadeScene;
    sh::ObjectRef floorView;
    sh::ObjectRef tableClean;
    sh::ObjectRef wardrobeClean;
    sh::ObjectRef pencilGrid;
    sh::ObjectRef dustbin;
    sh::ObjectRef floorDirtButton;
    sh::ObjectRef tableDirtButton;
    sh::ObjectRef wardrobeDirtButton;
    sh::ObjectRef tablePopup;  // its first child is "pencils-basket"
    sh::ObjectRef booksPopup;  // its second child is "allbooks"
    sh::ObjectRef booksGrid;
    sh::ObjectRef nextButton;
    ButtonList Buttons;
    std::vector<sh::ObjectRef> Pencils;
    std::vector<sh::ObjectRef> Waste;
    std::vector<sh::ObjectRef> Books;

    // Task button handler; `num` is the pressed button's ObjectNumber.
    void pressTask(int32_t num) { tasks_.press(num); }
    // Next button handler: back to the room selection.
    void next();

    // Stages, for tests and tools.
    bool tableDone() const { return tasks_.closed("table-button"); }
    bool wardrobeDone() const { return tasks_.closed("wardrobe-button"); }
    bool floorDone() const { return tasks_.closed("floor-waste-button"); }

    void start() override;
    void update() override { tasks_.update(); }

  private:
    // The dustbin leaves, then the child is praised.
    sh::Sequence dustbinAway();

    RoomTasks tasks_;
};

namespace study {
// Adds the room's component classes to the game's list; the build calls it for each room folder.
void registerComponents(sh::ComponentRegistry& registry);
}  // namespace study

}  // namespace game
