#pragma once
// The bedroom's controller. The room is cleaned in three stages: the tidy-up (17 items dragged
// onto their silhouettes), then the floor (8 pieces of waste into the dustbin, then the vacuum
// cleaner) and the mirror (the spray bottle, then the towel) in either order, each opened by its
// task button. Progress is read every frame from the child counts of "allitems" and the dustbin;
// each reaction is latched in the frame its check succeeds.

#include <cstdint>
#include <vector>

#include "mechanics/task_buttons.h"
#include "platform/engine/component_type.h"

namespace game {

class Bedroom : public sh::ComponentOf<Bedroom> {
  public:
    static constexpr const char* kTypeName = "Bedroom";
    template <class V>
    void fields(V& v) {
        v("fadeScene", fadeScene);
        v("floorClean", floorClean);
        v("mirrorClean", mirrorClean);
        v("dustbin", dustbin);
        v("floorDirtButton", floorDirtButton);
        v("windowDirtButton", windowDirtButton);
        v("vaccumCleaner", vaccumCleaner);
        v("floorPopup", floorPopup);
        v("windowPopup", windowPopup);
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
    sh::ObjectRef floorClean;
    sh::ObjectRef mirrorClean;
    sh::ObjectRef dustbin;
    sh::ObjectRef floorDirtButton;
    sh::ObjectRef windowDirtButton;
    sh::ObjectRef vaccumCleaner;
    sh::ObjectRef floorPopup;
    sh::ObjectRef windowPopup;
    sh::ObjectRef grid;
    sh::ObjectRef nextButton;
    ButtonList Buttons;
    std::vector<sh::ObjectRef> AllItems;
    std::vector<sh::ObjectRef> Waste;
    std::vector<sh::ObjectRef> cleaningTools;

    // Task button handler; `num` is the pressed button's ObjectNumber.
    void TapFloor(int32_t num);
    // The spray bottle reached the mirror.
    void srpayBottle(sh::ObjectRef sprayBottle);
    // Called by name 1.5 s after the spray starts.
    void sprayDone();
    // The towel has rubbed the mirror clean.
    void towelOut(sh::ObjectRef towel);
    // The vacuum cleaner has cleaned the floor.
    void cleanerOut();
    // Next button handler: back to the room selection.
    void next();

    // Stages, for tests and tools.
    bool itemsCounted() const { return countItems; }
    bool wasteCounted() const { return dustibWasteCheck; }
    bool floorDone() const { return checkFloor; }
    bool mirrorDone() const { return checkMirror; }
    bool roomDone() const { return checkBoth; }

    void start() override;
    void update() override;

  private:
    void openFloor();
    void openMirror();
    void sendDustbinAway();
    // The end of a task: praise, a white flash, the close-up, its dirt and popup hidden, a clear
    // flash, the remaining buttons enabled and `done` set.
    void closeTask(sh::ObjectRef view, sh::ObjectRef dirtButton, sh::ObjectRef popup, bool& done);
    // Makes `obj` draggable with the bedroom drag, and pulsing when `pulse`.
    void makeDraggable(sh::ObjectRef obj, bool pulse);
    sh::ObjectRef tool(size_t index) const;

    bool countItems = false;
    bool dustibWasteCheck = false;
    sh::ObjectRef buttonNames;
    bool checkFloor = false;
    bool checkMirror = false;
    bool checkBoth = false;
    sh::ObjectRef allItems_;
};

}  // namespace game
