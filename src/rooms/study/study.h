#pragma once
// The study's controller. Three tasks, in any order, each opened by its task button: the table
// (7 pencils into "pencils-basket"), the wardrobe (4 books onto the shelves, counted under
// "allbooks") and the floor (9 pieces of waste into the dustbin). Progress is read every frame
// from those child counts; each reaction is latched in the frame its check succeeds.

#include <cstdint>
#include <functional>
#include <vector>

#include "mechanics/task_buttons.h"
#include "platform/engine/component_type.h"
#include "platform/engine/math.h"

namespace game {

class Study : public sh::ComponentOf<Study> {
  public:
    static constexpr const char* kTypeName = "Study";
    template <class V>
    void fields(V& v) {
        v("fadeScene", fadeScene);
        v("floorClean", floorClean);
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
    sh::ObjectRef floorClean;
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
    void StudyRoomButtons(int32_t num);
    // Next button handler: back to the room selection.
    void next();

    // Stages, for tests and tools.
    bool tableDone() const { return checkTable; }
    bool wardrobeDone() const { return checkWardrobe; }
    bool floorDone() const { return checkFloor; }
    bool roomDone() const { return checkAll; }

    void start() override;
    void update() override;

  private:
    enum class Task { Table, Wardrobe, Floor };
    // White flash, the close-up shown, clear flash, the tray or the bin brought in, then the
    // task's objects made draggable and pulsing.
    void open(Task task);
    void makeDraggable(Task task);
    // The dustbin leaves; the book and floor closings wait for it.
    void sendDustbinAway(std::function<void()> then);
    // Praise, a white flash, `swap` (close-up and dirt away, clean look in), a clear flash, then
    // the remaining buttons enabled and `done` set.
    void closeTask(std::function<void()> swap, bool& done);

    sh::ObjectRef buttonNames;
    bool countItems = false;
    bool dustibWasteCheck = false;
    bool checkBooks = false;
    bool checkFloor = false;
    bool checkTable = false;
    bool checkWardrobe = false;
    bool checkAll = false;
    sh::ObjectRef pencilsBasket_;
    sh::ObjectRef allBooks_;
};

}  // namespace game
