#pragma once
// What the rooms with three task buttons do after the common task-button handling: the pressed
// button's name chooses the task, and that button's pulse ends.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "effects/scale_btn_effect.h"
#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"
#include "rooms/common/scene_parts.h"

namespace game {

template <class Task>
using TaskButtonNames = std::initializer_list<std::pair<const char*, Task>>;

// The task `pressed` names, with its pulse ended; none, logged as the scene's fault, for a button
// that names no task of `room`.
template <class Task>
std::optional<Task> chooseTask(sh::Engine& engine, sh::ObjectRef pressed, std::string_view room,
                               TaskButtonNames<Task> tasks) {
    const std::string& name = pressed.name();
    for (const auto& [button, task] : tasks) {
        if (name != button) continue;
        ScaleBtnEffect::removeFrom(sceneObject(engine, name, "a task button's pulse"));
        return task;
    }
    engine.log().error("scene fault: '" + name + "' is no task button of the " + std::string(room));
    return std::nullopt;
}

// What a task button needs, for a component's lookups().
inline void taskButtonLookups(sh::Lookups& l, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        l.object(button, "SpriteButton");
        l.object(button, "BoxCollider");
        l.object(button, "ScaleBtnEffect");
    }
}

}  // namespace game
