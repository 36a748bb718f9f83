#pragma once
// The shape every room shares. A room is a table of its tasks plus the few steps that are its
// own; RoomTasks runs every task the same way, as one step sequence:
//
//   press   its task button: every button off, the overlay on, the button gone from Buttons
//   choose  the row of the pressed button; the button's pulse ends (unless the row keeps it)
//   open    a white flash, the close-up in, the overlay off, a clear flash, the tray slides in
//   begin   the row's objects made draggable
//   count   the row's group reaches its total (its line logged), then the row's own steps, if any
//   close   a white flash, dirty pictures out and clean ones in, a clear flash, the buttons back
//   done    once every row is closed: the room's line in the log, the next button, the stars
//
// What the child can do next is all here: the live task buttons are `Buttons`, the open row
// (openTask()) names its tray, its group and its total.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mechanics/task_buttons.h"
#include "platform/engine/component.h"
#include "platform/engine/component_type.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"
#include "platform/tween/ease.h"

namespace game {

// What slides in after the clear flash: a world move of 0.7 s after 0.3 s.
struct Tray {
    sh::ObjectRef object;  // none: nothing slides in
    sh::Vec3 in;
    sh::Ease ease = sh::Ease::OutBack;
};

// One row of a room's table of tasks.
struct RoomTask {
    const char* button = "";  // the task button's object name
    sh::ObjectRef view;       // the close-up, shown when the task opens
    Tray tray;
    std::function<void()> begin;  // makes the task's objects draggable
    // Counted: the task goes on when `group` holds `total` children (and `placedLog` is logged).
    sh::ObjectRef group;
    int total = 0;  // 0: not counted, the row's steps decide when it is over
    const char* placedLog = nullptr;
    // The row's own steps after the count; without them the child is praised.
    std::function<sh::Sequence()> steps;
    std::vector<sh::ObjectRef> hide;  // at the close: the close-up, the dirt
    std::vector<sh::ObjectRef> show;  // at the close: the clean look
    double closeDelay = 0.2;          // before the closing white flash
    bool keepsPulse = false;          // the task button keeps pulsing while the task runs
};

// The room's parts the shape uses: its controller's fields.
struct RoomParts {
    sh::Component* owner = nullptr;  // the controller; runs the tasks' sequences
    sh::ObjectRef fadeScene;
    ButtonList* buttons = nullptr;
    sh::ObjectRef nextButton;
    const char* room = "";     // for faults: "kitchen"
    const char* doneLog = "";  // the room's line once clean
};

class RoomTasks {
  public:
    // Call from the controller's start(), with every field in place.
    void setUp(RoomParts parts, std::vector<RoomTask> tasks);

    // The task button handler: `num` is the pressed button's ObjectNumber.
    void press(int32_t num);
    // Call from the controller's update(): tests the open task's wait, then the room's end.
    void update();

    // Waits until `met` holds, tested in update(); for a row's own steps.
    sh::WaitFor until(std::function<bool()> met);

    bool closed(const char* button) const;
    bool roomDone() const { return roomDone_; }
    // The row of the task being opened or worked; nullptr between tasks.
    const RoomTask* openTask() const;

  private:
    sh::Sequence run(size_t row);

    struct Wait {
        std::function<bool()> met;
        sh::Wake wake;
    };
    RoomParts parts_;
    std::vector<RoomTask> tasks_;
    std::vector<bool> closed_;
    std::optional<size_t> open_;
    std::optional<Wait> wait_;
    bool roomDone_ = false;
};

// What the task buttons need, for a component's lookups().
void taskButtonLookups(sh::Lookups& l, std::initializer_list<const char*> buttons);

}  // namespace game
