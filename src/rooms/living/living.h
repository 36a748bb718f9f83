#pragma once
// The living room's controller. Three tasks, in any order, each opened by its task button: the
// sofa (7 toys into the toy box), the TV (9 discs onto their silhouettes, counted under
// "alldiscs") and the window (both patches sprayed, then both wiped). Progress is read every
// frame from those child counts and from the window flags the tools set; each reaction is
// latched in the frame its check succeeds.

#include <cstdint>
#include <functional>
#include <vector>

#include "mechanics/task_buttons.h"
#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace game {

// The window's progress. It belongs to the run, not to a scene, because the tools write it
// without a reference to the controller; each controller's start clears it.
struct LivingWindows : sh::EngineService {
    bool windowSide1 = false;  // "window-dirt2" fully sprayed
    bool windowSide2 = false;  // "window-dirt1" fully sprayed
    bool bothWindows = false;
    bool windowCleanSide1 = false;  // "window-dirt1" wiped
    bool windowCleanSide2 = false;  // "window-dirt2" wiped
    bool bothCleanedWindows = false;
};

class Living : public sh::ComponentOf<Living> {
  public:
    static constexpr const char* kTypeName = "Living";
    template <class V>
    void fields(V& v) {
        v("fadeScene", fadeScene);
        v("widnowClean", widnowClean);
        v("sofaClean", sofaClean);
        v("tvClean", tvClean);
        v("windowDirtButton", windowDirtButton);
        v("sofaDirtButton", sofaDirtButton);
        v("tvDirtButton", tvDirtButton);
        v("tvPopup", tvPopup);
        v("sofaPopup", sofaPopup);
        v("windowPopup", windowPopup);
        v("sprayBottle", sprayBottle);
        v("viper", viper);
        v("toysBox", toysBox);
        v("nextButton", nextButton);
        v("Buttons", Buttons);
        v("Toys", Toys);
        v("Discs", Discs);
    }
    static void handlers(sh::HandlerTable<Living>& h);
    static void lookups(sh::Lookups& l);

    // The run's window flags.
    static LivingWindows& windows(sh::Engine& engine) { return engine.service<LivingWindows>(); }

    sh::ObjectRef fadeScene;
    sh::ObjectRef widnowClean;
    sh::ObjectRef sofaClean;
    sh::ObjectRef tvClean;
    sh::ObjectRef windowDirtButton;
    sh::ObjectRef sofaDirtButton;
    sh::ObjectRef tvDirtButton;
    sh::ObjectRef tvPopup;  // its first child is "alldiscs"
    sh::ObjectRef sofaPopup;
    sh::ObjectRef windowPopup;
    sh::ObjectRef sprayBottle;  // first child: the spray animation; second: the mist
    sh::ObjectRef viper;
    sh::ObjectRef toysBox;
    sh::ObjectRef nextButton;
    ButtonList Buttons;
    std::vector<sh::ObjectRef> Toys;
    std::vector<sh::ObjectRef> Discs;

    // Task button handler; `num` is the pressed button's ObjectNumber.
    void LivingroomButtons(int32_t num);
    // Next button handler: back to the room selection.
    void next();

    // Stages, for tests and tools.
    bool sofaDone() const { return livingroomCleanCheck1; }
    bool tvDone() const { return livingroomCleanCheck2; }
    bool windowDone() const { return livingroomCleanCheck3; }
    bool roomDone() const { return livingroomCleanCheckAll; }

    void start() override;
    void update() override;

  private:
    enum class Task { Sofa, Tv, Window };
    // White flash, the close-up shown, clear flash, then the task's box, objects or tool.
    void open(Task task);
    // The tool loses its drag, collider and pulse and leaves; `then` runs when it is out.
    void sendToolAway(sh::ObjectRef tool, std::function<void()> then);
    // Makes `obj` draggable and pulsing with drag component D.
    template <class D>
    static void makeDraggable(sh::ObjectRef obj);
    // A white flash, `swap` (close-up and dirt away, clean look in), a clear flash, then the
    // remaining buttons enabled and `done` set.
    void closeTask(std::function<void()> swap, bool& done);
    void checkSpray();
    void checkWipe();
    void checkDiscs();
    void checkToys();
    void checkRoom();

    sh::ObjectRef buttonNames;
    bool countDiscs = false;
    bool livingroomCleanCheck1 = false;
    bool livingroomCleanCheck2 = false;
    bool livingroomCleanCheck3 = false;
    bool livingroomCleanCheckAll = false;
    bool toyBoxCheck = false;
    sh::ObjectRef allDiscs_;
};

}  // namespace game
