#pragma once
// The next useful move of a room, read from the scene as it stands: nothing here knows a room.
// In order of preference:
//   - an item with a drag component whose silhouette "X_a" lies elsewhere: carry it there;
//   - a piece of waste (tag "Waste") with a drag component: carry it to the dustbin (the object
//     with the dustbin's trigger);
//   - any other object with a drag component (a tool, a bowl): point at it;
//   - a live button (an enabled SpriteButton with an enabled collider): point at it.
// Only objects that are active, on screen and touchable count, and nothing under `ignore`.

#include <vector>

#include "platform/engine/engine.h"

namespace game {

struct HintTarget {
    enum class Kind { Carry, Point };
    Kind kind = Kind::Point;
    sh::ObjectRef object;  // what the hint shows: the item, the tool or the button
    sh::ObjectRef place;   // where a carried item goes: its silhouette or the dustbin
};

// The first move in scene order of the most preferred kind; an empty object when there is none.
HintTarget findHintTarget(sh::Engine& engine, const std::vector<sh::ObjectRef>& ignore);

// Every move the scene offers now, in the hint's order: the items to carry (each with its place),
// the waste, the other draggables, then the live buttons.
std::vector<HintTarget> findHintTargets(sh::Engine& engine);

// Where `item` is carried to: its silhouette while it lies away from it, or the dustbin for
// waste; none for a tool or a bowl.
sh::ObjectRef carryPlace(sh::Engine& engine, sh::ObjectRef item);

// Whether `o` has a live drag component.
bool draggable(sh::ObjectRef o);

}  // namespace game
