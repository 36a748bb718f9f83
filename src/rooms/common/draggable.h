#pragma once
// How a room makes its objects draggable: a drag component, and the pulse that invites the child
// to pick them up.

#include <vector>

#include "effects/pulse_effect.h"
#include "platform/engine/object_ref.h"

namespace game {

enum class Pulse { On, Off };

// Attaches drag component Drag to `obj`, then the pulse unless Pulse::Off, and returns the drag
// for its room to set up; a missing object is the scene's fault, logged, and gives nullptr.
template <class Drag>
Drag* makeDraggable(sh::ObjectRef obj, Pulse pulse = Pulse::On) {
    if (!obj.require("make draggable")) return nullptr;
    Drag* drag = obj.addComponent<Drag>();
    if (pulse == Pulse::On) obj.addComponent<PulseEffect>();
    return drag;
}

// The same for each object, in list order.
template <class Drag>
void makeDraggable(const std::vector<sh::ObjectRef>& objects, Pulse pulse = Pulse::On) {
    for (const sh::ObjectRef& obj : objects) makeDraggable<Drag>(obj, pulse);
}

}  // namespace game
