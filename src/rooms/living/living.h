#pragma once
// The living room's controller (scene type "Living"). Its tasks are the table in living.cpp: the
// sofa (7 toys into the toy box), the TV (9 discs onto their silhouettes, counted under
// "alldiscs") and the window, the room's own sequence: both patches sprayed, then both wiped,
// as the window flags the tools set say.

#include <cstdint>
#include <vector>

#include "mechanics/task_buttons.h"
#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"
#include "platform/engine/sequence.h"
#include "rooms/common/room_tasks.h"

namespace game {

// The window's progress. It belongs to the run, not to a scene, because the tools write it
// without a reference to the controller; each controller's start clears it.
struct LivingWindows : sh::EngineService {
    bool windowSide1 = false;       // "window-dirt2" fully sprayed
    bool windowSide2 = false;       // "window-dirt1" fully sprayed
    bool windowCleanSide1 = false;  // "window-dirt1" wiped
    bool windowCleanSide2 = false;  // "window-dirt2" wiped
};

class Living : public sh::ComponentOf<Living> {
  public:
    static constexpr const char* kTypeName = "Living";
    template <class V>
    void fields(V& v) {
        v("fadeScene", fadeScene);
        v("widnowClean", windowClean);
        v("sofaClean", sofaClean);
        v("tvClean", tvClean);
        v("windowDirtButton", windowDirtButton);
        v("sofaDirtButton", sofaDirtButton);
        v("tvDirtButton", tvDirtButton);
        v("tvPopup", tvPopup);
        v("sofaPopup", sofaPopup);
        v("windowPopup", windowPopup);
        v("sprayBottle", sprayBottle);
        v("viper", wiper);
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
    sh::ObjectRef windowClean;
    sh::ObjectRef sofaClean;
    sh::ObjectRef tvClean;
    sh::ObjectRef windowDirtButton;
    sh::ObjectRef sofaDirtButton;
    sh::ObjectRef tvDirtButton;
    sh::ObjectRef tvPopup;  // its first child is "alldiscs"
    sh::ObjectRef sofaPopup;
    sh::ObjectRef windowPopup;
    sh::ObjectRef sprayBottle;  // first child: the spray animation; second: the mist
    sh::ObjectRef wiper;
    sh::ObjectRef toysBox;
    sh::ObjectRef nextButton;
    ButtonList Buttons;
    std::vector<sh::ObjectRef> Toys;
    std::vector<sh::ObjectRef> Discs;

    // Task button handler; `num` is the pressed button's ObjectNumber.
    void pressTask(int32_t num) { tasks_.press(num); }
    // Next button handler: back to the room selection.
    void next();

    // Stages, for tests and tools.
    bool sofaDone() const { return tasks_.closed("sofa-button"); }
    bool tvDone() const { return tasks_.closed("tv-table-button"); }
    bool windowDone() const { return tasks_.closed("window-button"); }
    bool roomDone() const { return tasks_.roomDone(); }

    void start() override;
    void update() override { tasks_.update(); }

  private:
    sh::Sequence window();
    // The tool loses its drag, collider and pulse and leaves; the wait ends when it is out.
    sh::WaitFor sendToolAway(sh::ObjectRef tool);

    RoomTasks tasks_;
};

namespace living {
// Adds the room's component classes to the game's list; the build calls it for each room folder.
void registerComponents(sh::ComponentRegistry& registry);
}  // namespace living

}  // namespace game
