/*
 * Runs a room's table of tasks, with one coroutine for an opened task. press() finds the row by
 * the button's name and starts run(), which suspends on tweens and on conditions that update()
 * tests, so the controller has to keep calling update(). run() marks its row closed at its very
 * end, and update() announces the room once no row is left unclosed.
 */
#include "rooms/common/room_tasks.h"

#include "effects/pulse_effect.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_wait.h"
#include "rooms/common/flash.h"
#include "rooms/common/group_counts.h"
#include "rooms/common/praise.h"
#include "rooms/common/room_done.h"
#include "rooms/common/scene_parts.h"

namespace game {

void RoomTasks::setUp(RoomParts parts, std::vector<RoomTask> tasks) {
    parts_ = parts;
    tasks_ = std::move(tasks);
    closed_.assign(tasks_.size(), false);
    open_.reset();
    wait_.reset();
    roomDone_ = false;
    TaskButtons::showState(*parts_.buttons);
}

void RoomTasks::press(int32_t num) {
    sh::Engine& engine = parts_.owner->engine();
    const sh::ObjectRef pressed =
        TaskButtons::press(engine, *parts_.buttons, parts_.fadeScene, num);
    if (!pressed) return;
    const std::string& name = pressed.name();
    for (size_t row = 0; row < tasks_.size(); ++row) {
        if (name != tasks_[row].button) continue;
        if (!tasks_[row].keepsPulse)
            PulseEffect::removeFrom(sceneObject(engine, name, "a task button's pulse"));
        open_ = row;
        parts_.owner->startSequence(run(row));
        return;
    }
    engine.log().error("scene fault: '" + name + "' is no task button of the " + parts_.room);
}

sh::Sequence RoomTasks::run(size_t row) {
    // This reference lives across the waits below, so setUp() must not replace tasks_ while a task
    // runs.
    const RoomTask& task = tasks_[row];
    sh::Engine& engine = parts_.owner->engine();
    const sh::ObjectRef fadeScene = parts_.fadeScene;

    co_await flashed(fadeScene, Flash::White, 0.2);
    task.view.setActive(true);
    setOverlayBlocking(fadeScene, false);
    co_await flashed(fadeScene, Flash::Clear, 0.5);
    if (task.tray.object)
        co_await sh::tween::finished(
            sh::tween::moveTo(task.tray.object, task.tray.in, 0.7).ease(task.tray.ease).delay(0.3));
    // The opening flashes take 0.9 + 1.2 = 2.1 s and a tray adds 0.3 + 0.7, so with a tray the
    // objects become draggable after about 3.1 s.
    if (task.begin) task.begin();

    if (task.total > 0) {
        // The leading group test keeps groupFull() from logging a fault in every update when the
        // group is gone. The count must match exactly: 16 or 18 children do not meet a total of
        // 17.
        co_await until(
            [group = task.group, total = task.total] { return group && groupFull(group, total); });
        if (task.placedLog) engine.log().print(task.placedLog);
    }
    if (task.steps)
        co_await task.steps();
    else
        praise(engine);

    co_await flashed(fadeScene, Flash::White, task.closeDelay);
    for (const sh::ObjectRef& o : task.hide) o.setActive(false);
    // Showing comes after hiding, so an object in both lists ends up active.
    for (const sh::ObjectRef& o : task.show) o.setActive(true);
    setOverlayBlocking(fadeScene, false);
    co_await flashed(fadeScene, Flash::Clear, 0.5);
    TaskButtons::enableAll(*parts_.buttons);
    closed_[row] = true;
    open_.reset();
}

// There is a single wait slot, so a second until() before the first is met replaces it.
sh::WaitFor RoomTasks::until(std::function<bool()> met) {
    return sh::WaitFor{[this, met = std::move(met)](sh::Wake wake) { wait_ = Wait{met, wake}; }};
}

void RoomTasks::update() {
    if (wait_ && wait_->met()) {
        // The slot is emptied before waking, since the resumed sequence may store its next wait
        // there and a later reset would erase it.
        const sh::Wake wake = wait_->wake;
        wait_.reset();
        wake();
    }
    if (roomDone_ || tasks_.empty()) return;
    for (bool c : closed_)
        if (!c) return;
    showRoomDone(parts_.owner->engine(), parts_.doneLog, parts_.nextButton);
    roomDone_ = true;
}

// Compares the text, not the pointers; an unknown button counts as not closed.
bool RoomTasks::closed(const char* button) const {
    for (size_t row = 0; row < tasks_.size(); ++row)
        if (std::string_view(tasks_[row].button) == button) return closed_[row];
    return false;
}

// The pointer leads into tasks_, so it must not be kept beyond the next setUp().
const RoomTask* RoomTasks::openTask() const {
    return open_ ? &tasks_[*open_] : nullptr;
}

void taskButtonLookups(sh::Lookups& l, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        l.object(button, "SpriteButton");
        l.object(button, "BoxCollider");
        l.object(button, "ScaleBtnEffect");
    }
}

}  // namespace game
