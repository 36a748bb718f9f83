#pragma once
// What every room does to an item that has reached its silhouette during a drag. The caller
// removes its own drag component and moves the item or the silhouette under the task's group.

#include "platform/engine/engine.h"
#include "platform/engine/object_ref.h"

namespace game {

// The item loses its collider and its pulse and turns invisible where it is, drawn with the room
// again; the silhouette lights up over 1 s; the placing sound plays.
void settleOnSilhouette(sh::Engine& engine, sh::ObjectRef item, sh::ObjectRef silhouette);

}  // namespace game
