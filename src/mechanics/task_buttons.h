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

// How a dead task button is drawn (its sprite renderer's colour): greyed and a little
// see-through, so a child sees that a tap gives nothing. A live one is drawn at full colour.
inline constexpr sh::Color kDeadButtonColor{0.55f, 0.55f, 0.6f, 0.6f};

struct TaskButtons {
    // The press of task button `num`: every button is disabled, the box collider of `fadeScene`
    // is switched on to block all presses, the button's object is logged by its name, and the
    // button leaves the list for good, the rest renumbered 1 to n. Returns the pressed button's
    // object; none (the scene's fault logged, nothing changed) when `num` is not the entry of a
    // live task button, and none (nothing logged or changed) while that button is disabled.
    static sh::ObjectRef press(sh::Engine& engine, ButtonList& buttons, sh::ObjectRef fadeScene,
                               int32_t num);
    // Enables or disables every listed button: its SpriteButton and its box collider, and its
    // colour: full while alive, kDeadButtonColor while dead.
    static void enableAll(const ButtonList& buttons);
    static void disableAll(const ButtonList& buttons);
    // Gives every listed button the colour of its state, for a room's start: buttons that start
    // disabled in the scene start dimmed.
    static void showState(const ButtonList& buttons);
};

}  // namespace game
