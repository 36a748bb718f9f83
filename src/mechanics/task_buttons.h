#pragma once
// The handling every room controller applies to its task buttons. A room's `Buttons` list holds
// entry 0 (a button that is disabled and enabled with the others but never removed) and the task
// buttons at entries 1 to n, each with its entry as its `ObjectNumber`.

#include <cstdint>
#include <vector>

#include "mechanics/sprite_button.h"
#include "platform/engine/engine.h"

namespace game {

using ButtonList = std::vector<sh::CompRef<SpriteButton>>;

struct TaskButtons {
    // The press of task button `num`: every button is disabled, the box collider of `fadeScene`
    // is switched on to block all presses, the button's object is logged by its name, and the
    // button leaves the list for good, the rest renumbered 1 to n. Returns the pressed button's
    // object; none (the scene's fault logged, nothing changed) when `num` is not the entry of a
    // live task button, and none (nothing logged or changed) while that button is disabled.
    static sh::ObjectRef press(sh::Engine& engine, ButtonList& buttons, sh::ObjectRef fadeScene,
                               int32_t num);
    // Enables or disables every listed button: its SpriteButton and its box collider.
    static void enableAll(const ButtonList& buttons);
    static void disableAll(const ButtonList& buttons);
};

}  // namespace game
